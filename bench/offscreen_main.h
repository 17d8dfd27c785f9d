#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Runs the benchmarks of a program on Qt's offscreen platform, on one screen of the given size
// at 96 dpi, unless QT_QPA_PLATFORM names another platform.
inline int runOnOffscreenScreen(int argc, char** argv, int width, int height) {
    QTemporaryDir config;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && config.isValid()) {
        const QString path = config.filePath("screen.json");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "bench",
                "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96,
                "logicalBaseDpi": 96, "dpr": 1}]})")
                           .arg(width)
                           .arg(height)
                           .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toUtf8());
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
