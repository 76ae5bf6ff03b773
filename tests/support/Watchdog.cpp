/*
 * Runs a thread beside GoogleTest that sleeps until a fixed deadline or until the listener is
 * destroyed. InstallWatchdog turns the environment setting into a budget and WatchdogLimit turns
 * that into the deadline. The listener's callbacks keep the running test's name and start time for
 * the message, under the mutex that also guards the stop flag.
 */
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace guitest {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kBudgetByHand{300};

// Ends the process when the binary runs past its limit, counted from the
// watchdog's installation; a test that takes long is no fault while the
// budget lasts.
class Watchdog : public testing::EmptyTestEventListener {
public:
    explicit Watchdog(std::chrono::seconds budget)
        : m_budget(budget),
          m_deadline(Clock::now() + WatchdogLimit(budget)),
          m_thread([this] { Watch(); }) {}
    // Stops and joins the thread before the members it uses go away. The flag is set under the
    // lock, so the change cannot fall unseen between the thread's check and its sleep.
    ~Watchdog() override {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    void OnTestStart(const testing::TestInfo& test) override {
        std::lock_guard lock(m_mutex);
        m_name = std::string(test.test_suite_name()) + "." + test.name();
        m_started = Clock::now();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        std::lock_guard lock(m_mutex);
        m_name.clear();
    }

private:
    void Watch() {
        std::unique_lock lock(m_mutex);
        // True means stopped, false that the deadline passed. The mutex is held again on return,
        // so the name cannot change while it is printed.
        if (m_changed.wait_until(lock, m_deadline, [this] { return m_stop; })) {
            return;
        }
        const long long budget = m_budget.count();
        if (m_name.empty()) {
            std::fprintf(stderr, "watchdog: the tests did not end within their budget of %lld s\n",
                         budget);
        } else {
            const long long ran =
                std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - m_started).count();
            std::fprintf(stderr,
                         "watchdog: %s did not finish in %lld s, when the budget of %lld s was "
                         "nearly spent; a modal window was left open?\n",
                         m_name.c_str(), ran, budget);
        }
        std::fflush(stderr);
        // Runs no destructors or exit handlers, which could wait on the hanging test.
        std::_Exit(3);
    }

    const std::chrono::seconds m_budget;
    const Clock::time_point m_deadline;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_name;
    Clock::time_point m_started;
    bool m_stop = false;
    // Declared last, so constructed last: Watch uses the other members at once.
    std::thread m_thread;
};

}  // namespace

std::optional<std::chrono::seconds> WatchdogBudget(const char* setting) {
    if (setting == nullptr) {
        return std::nullopt;
    }
    const char* end = setting + std::strlen(setting);
    long long seconds = 0;
    const auto [stop, error] = std::from_chars(setting, end, seconds);
    // std::from_chars skips no blanks and stops at the first character it cannot use: "60s" leaves
    // stop at the s, short of end.
    if (error != std::errc() || stop != end || stop == setting || seconds <= 0) {
        return std::nullopt;
    }
    return std::chrono::seconds(seconds);
}

std::chrono::milliseconds WatchdogLimit(std::chrono::seconds budget) {
    // Multiplies before dividing: 3 s is 3000 ms, then 27000, then 2700.
    return std::chrono::duration_cast<std::chrono::milliseconds>(budget) * 9 / 10;
}

void InstallWatchdog() {
    const std::chrono::seconds budget =
        WatchdogBudget(std::getenv("ORVELIN_TEST_TIMEOUT")).value_or(kBudgetByHand);
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog(budget));
}

}  // namespace guitest
