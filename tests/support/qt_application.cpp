/*
 * Registers a GoogleTest environment during static initialisation, so the QApplication exists
 * before the first test and goes after the last.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <memory>

namespace {

// The one QApplication of a test program that runs real widgets, on the offscreen platform.
class QtApplication : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps referring to argc and argv, so they must outlive it.
        static int argc = 1;
        static char name[] = "widget-tests";
        static std::array<char*, 2> argv{name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv.data());
    }
    void TearDown() override {
        // Objects given to deleteLater are destroyed while the application still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app_.reset();
    }

  private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const auto* const kApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
