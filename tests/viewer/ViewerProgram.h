// ViewerProgram.h - the viewer run as a user runs it: the program beside the test, with
// arguments, its exit status and what it wrote on stderr.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

namespace orvanta::fixture {

struct Finished {
    int status;
    QString errors;
};

inline Finished RunViewer(const QStringList& arguments) {
    QProcess viewer;
    // The program draws with OpenGL, whose drivers keep allocations to the end of the
    // process; under the sanitizers its leak check is off, as for the GL test programs.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
    viewer.setProcessEnvironment(environment);
    viewer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/orvanta"), arguments);
    viewer.closeWriteChannel();
    EXPECT_TRUE(viewer.waitForFinished(120000));
    return {viewer.exitCode(), QString::fromLocal8Bit(viewer.readAllStandardError())};
}

} // namespace orvanta::fixture
