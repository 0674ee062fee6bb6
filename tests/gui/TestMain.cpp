// GoogleTest entry for the Qt tests: one QApplication for the whole run. Listing the tests
// (CTest's discovery) needs no application, so it works without a display.
#include <QApplication>

#include <gtest/gtest.h>

#ifdef ORVANTA_NO_LEAK_CHECK
// LeakSanitizer asks this at exit; see the test's CMakeLists.txt for why it is off here.
extern "C" int __lsan_is_turned_off() {
    return 1;
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ToolkitTests"));
    return RUN_ALL_TESTS();
}
