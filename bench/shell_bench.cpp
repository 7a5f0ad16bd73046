// Page switching and start-up of a program against a bare Qt window of the same size.
#include "courses/electricity/amvic.h"
#include "support/harness.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void render(QWidget* w) {
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    w->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

// Control centre to page 2 and back, as a learner clicks it.
void BM_PageSwitch(benchmark::State& state) {
    support::Harness h(electricity::makeAmvic);
    h.start();
    h.click("Start.Command1");
    for (auto _ : state) {
        h.click("Steuerzentrum.Command2");
        render(h.program().form("Dalo_2").window());
        h.click("Dalo_2.Command2");
        render(h.program().form("Steuerzentrum").window());
    }
}
BENCHMARK(BM_PageSwitch)->Unit(benchmark::kMicrosecond);

// Page 2 to page 3 by the next button and back by "<<".
void BM_NextAndBack(benchmark::State& state) {
    support::Harness h(electricity::makeAmvic);
    h.writeFile("StartAmvic.txt", support::startFileBytes("2"));
    h.start();
    for (auto _ : state) {
        h.click("Dalo_2.Command1");
        render(h.program().form("Dalo_3").window());
        h.click("Dalo_3.Command2");
        render(h.program().form("Dalo_2").window());
    }
}
BENCHMARK(BM_NextAndBack)->Unit(benchmark::kMicrosecond);

// From creating the program to its start screen painted once.
void BM_StartToStartScreen(benchmark::State& state) {
    for (auto _ : state) {
        support::Harness h(electricity::makeAmvic);
        h.start();
        render(h.program().form("Start").window());
    }
}
BENCHMARK(BM_StartToStartScreen)->Unit(benchmark::kMicrosecond);

// Baseline: a plain window with as many widgets as the start screen has controls.
void BM_BareWindowBaseline(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow w;
        auto* central = new QWidget(&w);
        w.setCentralWidget(central);
        for (int i = 0; i < 8; ++i)
            new QLabel(QString("Label %1").arg(i), central);
        for (int i = 0; i < 4; ++i)
            new QPushButton(QString("Button %1").arg(i), central);
        w.resize(807, 576);
        w.show();
        render(&w);
    }
}
BENCHMARK(BM_BareWindowBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
