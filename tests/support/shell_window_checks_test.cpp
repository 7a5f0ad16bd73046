#include "support/shell_window_checks.h"

#include "forms/controls.h"
#include "shell/course_program.h"

#include <gtest/gtest.h>

// The overlap check of the shell windows on a made-up window of small pictures: it finds two
// drawings over each other and lets pass what only looks alike.
namespace {

shell::ProgramParams makeProbeParams() {
    shell::ProgramParams p;
    p.program = "Probe";
    p.assetFolder = "probe";
    p.title = "Probekurs";
    p.subtitle = "";
    p.variant = shell::StartVariant::Page;
    p.startFileName = "StartProbe.txt";
    p.firstPage = "Bilder";
    p.closingPage = "Schluss";
    p.backTarget = "Bilder";
    return p;
}

// A picture of the made-up window (a button where it has no asset) and where its control lies, in
// pixels.
struct Placed {
    const char* picture; // "label:<text>" for a label behind the pictures
    int left;
    int top;
    int width = 40;
    int height = 19;
    bool stretch = false;
    bool inHiddenFrame = false;
};

// The window is 200 x 100 px. In "common/close" only the middle is drawn (x 11.5 to 28.5 of 40),
// "common/check" is drawn all over its 40 x 19 px.
class PictureProbe : public forms::Form {
  public:
    PictureProbe(forms::Program& program, std::vector<Placed> pictures)
        : Form(program, "Bilder"), pictures_(std::move(pictures)) {}

  protected:
    void design() override {
        setDesign("Bilder", 0x00C0FFC0, 3000, 1500);
        auto& frame = add<forms::Frame>("Frame1", {0, 0, 3000, 1500});
        frame.setVisible(false);
        for (int i = 0; i < int(pictures_.size()); ++i) {
            const Placed& p = pictures_[i];
            if (p.picture && QByteArray(p.picture).startsWith("label:")) {
                labels_.push_back(p);
                continue;
            }
            if (!p.picture) {
                add<forms::CommandButton>("Command1", {p.left * 15, p.top * 15, p.width * 15, p.height * 15},
                                          i)
                    .setCaption("OK");
                continue;
            }
            auto& image = add<forms::Image>("Image1", {p.left * 15, p.top * 15, p.width * 15, p.height * 15},
                                            i, p.inHiddenFrame ? &frame : nullptr);
            image.picture = p.picture;
            image.stretch = p.stretch;
        }
        // Added last, the labels lie behind every picture.
        for (int i = 0; i < int(labels_.size()); ++i) {
            const Placed& p = labels_[i];
            auto& label =
                add<forms::Label>("Label1", {p.left * 15, p.top * 15, p.width * 15, p.height * 15}, i);
            label.setCaption(QString::fromUtf8(p.picture + 6));
            label.setFont({"Arial", 9});
            label.transparent = true;
        }
    }

  private:
    std::vector<Placed> pictures_;
    std::vector<Placed> labels_;
};

template <class Check> QStringList faultsOn(const std::vector<Placed>& pictures, Check check) {
    support::Harness h([pictures](const QString& folder, forms::Services services) {
        static const shell::ProgramParams params = makeProbeParams();
        auto p = std::make_unique<shell::CourseProgram>(params, folder, std::move(services));
        p->registerForm("Bilder", [pictures](forms::Program& prog) {
            return std::make_unique<PictureProbe>(prog, pictures);
        });
        shell::registerShellForms(*p);
        return p;
    });
    h.start();
    forms::Form& window = h.program().form("Bilder");
    h.program().run([&] { window.show(); });
    return check(window);
}

QStringList overlapsOn(const std::vector<Placed>& pictures) {
    return faultsOn(pictures, support::pictureOverlapFaults);
}

QStringList cutLabelsOn(const std::vector<Placed>& pictures) {
    return faultsOn(pictures, support::cutLabelFaults);
}

// Made-up windows that a check lets pass.
struct Passing {
    const char* what;
    std::vector<Placed> pictures;
};

void expectPassing(const std::vector<Passing>& cases, QStringList (*check)(const std::vector<Placed>&)) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList faults = check(c.pictures);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
}

TEST(PictureOverlapCheck, FindsTwoDrawingsOverEachOther) {
    const QStringList faults = overlapsOn({{"common/check", 20, 20}, {"common/close", 30, 25}});
    ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
    EXPECT_TRUE(faults[0].startsWith("Bilder: Image1(0) and Image1(1) are drawn over each other"))
        << faults[0].toStdString();
}

TEST(PictureOverlapCheck, FindsDrawingsThatTouch) {
    // The cross ends at x 28.5, the check starts at 29.5: one pixel between them.
    EXPECT_EQ(overlapsOn({{"common/close", 0, 0}, {"common/check", 29, 0}}).size(), 1);
}

TEST(PictureOverlapCheck, FindsAPictureUnderAButton) {
    const QStringList faults = overlapsOn({{"common/check", 20, 20}, {nullptr, 50, 30}});
    ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
    EXPECT_TRUE(faults[0].startsWith("Bilder: Image1(0) runs under the button Command1(1)"))
        << faults[0].toStdString();
}

TEST(PictureOverlapCheck, PassesPicturesApartAndBackdrops) {
    expectPassing(
        {
            {"side by side", {{"common/check", 0, 0}, {"common/check", 60, 0}, {"common/close", 0, 40}}},
            // The controls overlap by 8 px, the drawings are 4 px apart.
            {"transparent parts over each other", {{"common/close", 0, 0}, {"common/check", 32, 0}}},
            {"over a backdrop filling the window",
             {{"common/check", 0, 0, 200, 100, true}, {"common/close", 20, 20}, {"common/check", 100, 50}}},
            {"over a picture in a hidden frame",
             {{"common/check", 20, 20, 40, 19, false, true}, {"common/close", 30, 25}}},
            {"a button beside a picture", {{"common/check", 20, 20}, {nullptr, 63, 20}}},
            {"a button over a backdrop", {{"common/check", 0, 0, 200, 100, true}, {nullptr, 20, 20}}},
        },
        overlapsOn);
}

// A label behind "common/check" (drawn all over its 40 x 19 px): a line of it that the picture cuts
// is found; one wholly under the picture or wholly beside it is not.
TEST(CutLabelCheck, FindsALabelPartlyUnderAPicture) {
    const QStringList faults =
        cutLabelsOn({{"common/check", 20, 20, 40, 19}, {"label:Punkte", 20, 30, 120, 20}});
    ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
    EXPECT_TRUE(faults[0].startsWith("Bilder: Label1(0) lies partly under Image1(0)"))
        << faults[0].toStdString();
}

TEST(CutLabelCheck, PassesALabelWhollyUnderOrBesideAPicture) {
    expectPassing(
        {
            {"wholly under", {{"common/check", 0, 0, 200, 100, true}, {"label:Punkte", 20, 30, 60, 20}}},
            {"beside", {{"common/check", 20, 20}, {"label:Punkte", 70, 20, 60, 20}}},
            {"below", {{"common/check", 20, 20}, {"label:Punkte", 20, 42, 60, 20}}},
        },
        cutLabelsOn);
}

} // namespace
