// GoogleTest entry for the Qt tests: one QApplication for the whole run. Listing the tests
// (CTest's discovery) needs no application, so it works without a display.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ToolkitTests"));
    return RUN_ALL_TESTS();
}
