// Page switching, start-up and memory of a program, each against a bare Qt window with as many
// widgets of the same kinds, shown and painted at the same size, measured in the same run.
//
// Each benchmark times the program in its loop and then the bare windows for as many rounds; the
// counters give the bare time per round and the ratio program / bare.
#include "courses/electricity/amvic.h"
#include "support/harness.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void render(QWidget* w) {
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    w->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

// Resident memory of this process in MB.
double residentMb() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// What a window of the program is made of, by widget kind.
struct Recipe {
    QSize size;
    bool menuBar = false;
    int buttons = 0;
    int menus = 0;
    int trees = 0;
    int textBoxes = 0;
    int others = 0; // containers, painted areas
    int total = 0;
};

// The parts a tree or a menu bar makes itself (viewport, header, scroll bars) come with it; the
// menus hang in the menu bar but are counted on their own.
bool partOfComposite(QWidget* w, QWidget* window) {
    if (qobject_cast<QMenu*>(w)) return false;
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (p->inherits("QAbstractScrollArea") || p->inherits("QMenuBar")) return true;
    return false;
}

Recipe recipeOf(QWidget* window) {
    Recipe r;
    r.size = window->size();
    const auto all = window->findChildren<QWidget*>();
    r.total = int(all.size());
    for (QWidget* w : all) {
        if (qobject_cast<QMenuBar*>(w))
            r.menuBar = true;
        else if (partOfComposite(w, window))
            continue;
        else if (qobject_cast<QAbstractButton*>(w))
            ++r.buttons;
        else if (qobject_cast<QMenu*>(w))
            ++r.menus;
        else if (qobject_cast<QTreeWidget*>(w))
            ++r.trees;
        else if (w->inherits("QLineEdit") || w->inherits("QPlainTextEdit") || w->inherits("QTextEdit"))
            ++r.textBoxes;
        else
            ++r.others;
    }
    return r;
}

// A plain Qt window made to the recipe: a menu bar with its menus, the tree, buttons, text boxes and
// labels in place of the containers, all with text to paint.
std::unique_ptr<QMainWindow> bareWindow(const Recipe& r) {
    auto w = std::make_unique<QMainWindow>();
    if (r.menuBar) w->menuBar();
    for (int i = 0; i < r.menus; ++i) {
        QMenu* m = w->menuBar()->addMenu(QString("Menü %1").arg(i));
        for (int k = 0; k < 3; ++k)
            m->addAction(QString("Eintrag %1").arg(k));
    }
    auto* central = new QLabel("Seite", w.get());
    w->setCentralWidget(central);
    int y = 10;
    for (int i = 0; i < r.trees; ++i) {
        auto* t = new QTreeWidget(central);
        t->setGeometry(10, y, 200, 300);
        for (int k = 0; k < 8; ++k)
            new QTreeWidgetItem(t, {QString("Kapitel %1").arg(k)});
    }
    for (int i = 0; i < r.buttons; ++i)
        (new QPushButton(QString("Knopf %1").arg(i), central))->setGeometry(230 + 60 * i, y, 55, 30);
    for (int i = 0; i < r.textBoxes; ++i)
        (new QLineEdit(QString("Text %1").arg(i), central))->setGeometry(230, 60 + 25 * i, 100, 22);
    for (int i = 1; i < r.others; ++i) // the central label is one of them
        (new QLabel(QString("Bereich %1").arg(i), central))->setGeometry(350, 60 + 25 * i, 200, 22);
    w->resize(r.size);
    return w;
}

// What the harness does after each action: the event loop's turn.
void settle() {
    if (auto* loop = QAbstractEventDispatcher::instance()) {
        for (int round = 0; round < 16 && loop->processEvents(QEventLoop::AllEvents); ++round) {
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Replaces the shown bare window by a new one, as a page switch replaces one page by the next.
void switchBare(std::unique_ptr<QMainWindow>& shown, const Recipe& r) {
    auto next = bareWindow(r);
    next->show();
    if (shown) shown.release()->deleteLater();
    settle();
    render(next.get());
    shown = std::move(next);
}

// Runs `rounds` of bare switches (`switches` each) and sets the counters against the program's time.
void compareWithBare(benchmark::State& state, double programSeconds, const Recipe& r, int switches) {
    std::unique_ptr<QMainWindow> shown;
    switchBare(shown, r); // warm-up
    const auto rounds = state.iterations();
    const auto start = Clock::now();
    for (benchmark::IterationCount i = 0; i < rounds; ++i)
        for (int s = 0; s < switches; ++s)
            switchBare(shown, r);
    const double bare = secondsSince(start);
    state.counters["bare_us"] = bare * 1e6 / double(rounds);
    state.counters["ratio"] = programSeconds / bare;
    state.counters["widgets"] = r.total;
    state.counters["bare_widgets"] = double(bareWindow(r)->findChildren<QWidget*>().size());
}

// Page 2 to page 3 by the next button and back by "<<".
void BM_NextAndBack(benchmark::State& state) {
    support::Harness h(electricity::makeAmvic);
    h.writeFile("StartAmvic.txt", support::startFileBytes("2"));
    h.start();
    const Recipe page = recipeOf(h.program().form("Dalo_2").window());
    const auto start = Clock::now();
    for (auto _ : state) {
        h.click("Dalo_2.Command1");
        render(h.program().form("Dalo_3").window());
        h.click("Dalo_3.Command2");
        render(h.program().form("Dalo_2").window());
    }
    compareWithBare(state, secondsSince(start), page, 2);
}
BENCHMARK(BM_NextAndBack)->Unit(benchmark::kMicrosecond);

// Control centre to page 2 and back, as a learner clicks it.
void BM_ControlCentreAndPage(benchmark::State& state) {
    support::Harness h(electricity::makeAmvic);
    h.start();
    h.click("Start.Command1");
    h.click("Steuerzentrum.Command2");
    const Recipe page = recipeOf(h.program().form("Dalo_2").window());
    h.click("Dalo_2.Command2");
    const auto start = Clock::now();
    for (auto _ : state) {
        h.click("Steuerzentrum.Command2");
        render(h.program().form("Dalo_2").window());
        h.click("Dalo_2.Command2");
        render(h.program().form("Steuerzentrum").window());
    }
    compareWithBare(state, secondsSince(start), page, 2);
}
BENCHMARK(BM_ControlCentreAndPage)->Unit(benchmark::kMicrosecond);

// From creating the program to its start screen painted once (the run before is ended first).
void BM_StartToStartScreen(benchmark::State& state) {
    support::Harness h(electricity::makeAmvic);
    h.start();
    const Recipe screen = recipeOf(h.program().form("Start").window());
    const auto start = Clock::now();
    for (auto _ : state) {
        h.restart();
        render(h.program().form("Start").window());
    }
    compareWithBare(state, secondsSince(start), screen, 1);
}
BENCHMARK(BM_StartToStartScreen)->Unit(benchmark::kMicrosecond);

// Every task page forth by the next button and back by "<<", 62 switches a round; resident
// memory at the start, after the first round and after the last, for the program and for bare
// windows. The number of rounds is LP_WALKS (1000 unless set).
constexpr int kFirstPage = 2, kLastPage = 33;

void BM_WalkEveryPage(benchmark::State& state) {
    support::Harness h(electricity::makeAmvic);
    h.writeFile("StartAmvic.txt", support::startFileBytes(QString::number(kFirstPage)));
    h.start();
    const Recipe page = recipeOf(h.program().form("Dalo_2").window());
    auto walk = [&h] {
        for (int p = kFirstPage; p < kLastPage; ++p) {
            h.click(QString("Dalo_%1.Command1").arg(p));
            render(h.program().form(QString("Dalo_%1").arg(p + 1)).window());
        }
        for (int p = kLastPage; p > kFirstPage; --p) {
            h.click(QString("Dalo_%1.Command2").arg(p));
            render(h.program().form(QString("Dalo_%1").arg(p - 1)).window());
        }
    };
    const double started = residentMb();
    walk(); // every picture drawn once
    const double before = residentMb();
    const auto start = Clock::now();
    for (auto _ : state)
        walk();
    const double programSeconds = secondsSince(start);
    const double after = residentMb();

    std::unique_ptr<QMainWindow> shown;
    for (int s = 0; s < 2 * (kLastPage - kFirstPage); ++s)
        switchBare(shown, page);
    const double bareBefore = residentMb();
    compareWithBare(state, programSeconds, page, 2 * (kLastPage - kFirstPage));
    const double bareAfter = residentMb();
    state.counters["switch_us"] =
        programSeconds * 1e6 / double(state.iterations() * 2 * (kLastPage - kFirstPage));
    state.counters["rss_start_MB"] = started;
    state.counters["rss_before_MB"] = before;
    state.counters["rss_after_MB"] = after;
    state.counters["bare_rss_before_MB"] = bareBefore;
    state.counters["bare_rss_after_MB"] = bareAfter;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int walks = qEnvironmentVariableIsSet("LP_WALKS") ? qEnvironmentVariableIntValue("LP_WALKS") : 1000;
    benchmark::RegisterBenchmark("BM_WalkEveryPage", BM_WalkEveryPage)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(std::max(1, walks));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
