/*
 * Shows one content picture with navigation buttons, a quit frame and a page list, all laid out by
 * design() from a row and its set. The buttons open the neighbouring windows by the names in the
 * row, and Form_Activate() records the page number in the program's shared variables.
 */
#include "info_page.h"

#include "forms/palette.h"

using namespace forms;

namespace kinds {

// set.chrome is dereferenced here already, so it must point to a page list chrome before a page is
// built.
InfoPage::InfoPage(shell::CourseProgram& program, const InfoPageSet& set, const InfoPageRow& row)
    : CoursePage(program, set.windowName(row.page)), p_(program), set_(set), row_(row),
      chrome_(*this, program, noContentsTree()), list_(*this, program, set.chrome->list) {
    quit_.frame = "Frame10";
    quit_.place = set.quitFrame;
    quit_.question = "Label10";
    quit_.backdrop = "Picture10";
    quit_.backdropPlace = set.quitBackdrop;
    quit_.backdropIsBox = true;
}

void InfoPage::design() {
    const QString title = QString::fromUtf8(p_.params().title) + " - " + QString::fromUtf8(row_.title);
    setDesign(spaced(title, row_.captionBlanks, QString("Seite %1").arg(row_.page)), palette::kBlue,
              row_.clientWidth, row_.clientHeight);
    const QString assets = QString::fromUtf8(p_.params().assetFolder);

    // The timers name Label8, which exists only on the first page.
    if (row_.firstPage) chrome_.addExplanationTimers({"Timer1", 10000, "Timer2", 10000, "Image2", "Label8"});
    chrome_.addQuitFrame(quit_);
    list_.addFrame(row_.list);
    chrome_.addQuitBackdrop(quit_);
    list_.addBackdrop(row_.list);
    if (row_.firstPage) chrome_.addButtonHint("Label8", {9120, 6000, 2655, 1020});

    auto& explanation = add<Image>("Image2", row_.explanation);
    explanation.picture = assets + "/Steuererklaerung_Info";
    explanation.role = "Erklärung der Steuerbuttons";
    explanation.setVisible(row_.firstPage);

    chrome_.addButton({"Command1", {10920, 7200, 735, 375}, 0, nullptr, "common/arrow_right", "weiter"})
        .Click = [this] {
        // The page unloads only after the next window was shown; if showForm reports failure, the
        // learner stays here.
        if (p_.showForm(QString::fromUtf8(row_.next))) unload();
    };
    chrome_.addButton({"Command2", {10080, 7200, 735, 375}, 1, "<<"}).Click = [this] {
        if (p_.showForm(QString::fromUtf8(row_.prev))) unload();
    };
    chrome_.addQuitButton(quit_, {9240, 7200, 735, 375}, 2);

    auto& content = add<Image>("Image1", row_.contentPlace);
    // The folder comes from the row's content, not from this window's name, so the page reuses
    // another window's picture.
    content.picture = assets + "/" + row_.content + "/Image1";
    content.role = "Inhalt der Seite";
    auto& border = add<Shape>("Shape1", row_.border);
    border.borderColor = palette::kWhite;

    addListedPageMenus(*this, chrome_, *set_.chrome, list_, "Image2", row_.firstPage, {row_.disabledItem});
}

void InfoPage::Form_Activate() {
    p_.buildStartPath();
    // The variable takes 16 bits, so page numbers must not exceed 32767.
    p_.vars.Seite = std::int16_t(row_.page);
}

} // namespace kinds
