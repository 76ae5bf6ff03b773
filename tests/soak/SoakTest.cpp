// One long session with the real main dialog: thousands of Calculates with
// random box texts, the About box and the help message opened again and
// again, then the dialog closed. Every round is checked as it goes; the heap,
// sampled after every round, must not keep rising once the session has
// warmed up (tests/soak/HeapTrend.h), and in the sanitizer build
// LeakSanitizer checks what is left at the end.

#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/Orvelin.h"
#include "dialogs/OrvelinDlg.h"
#include "model/TurnCount.h"
#include "platform/core/NumberText.h"
#include "tests/soak/HeapTrend.h"
#include "tests/support/DriverQt.h"
#include "tests/support/GuiTest.h"

#if defined(__SANITIZE_ADDRESS__)
#define ORVELIN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVELIN_ASAN 1
#endif
#endif

#ifdef ORVELIN_ASAN
// GCC ships no header for the sanitizer allocator's interface.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

using guitest::ButtonWithText;
using guitest::EditAt;

const std::string kCaption = "Orvelin";
const std::string kAboutCaption = "关于 Orvelin";
const std::string kNotANumber = "请输入一个数字。";
constexpr int kBoxes = 8;

// Bytes the program has taken from the heap and not given back. Under
// AddressSanitizer the heap is the sanitizer's, and mallinfo2 knows nothing
// of it.
std::size_t HeapInUse() {
#ifdef ORVELIN_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

#ifndef ORVELIN_ASAN
// glibc's per-thread cache keeps freed blocks for reuse, and mallinfo2
// counts them as in use: the count then creeps up by tens of kilobytes as
// the cache fills with blocks of every size the session frees, which would
// hide a real leak of the same size. A block freed into the cache leaves
// the count as it was.
bool FreedBlocksStayCounted() {
    void* volatile block = std::malloc(40);
    const std::size_t before = mallinfo2().uordblks;
    std::free(block);
    return mallinfo2().uordblks == before;
}
#endif

// The rounds can be made more with ORVELIN_SOAK_ROUNDS; the About box and the
// help message open once every hundred rounds.
int Rounds() {
    const char* text = std::getenv("ORVELIN_SOAK_ROUNDS");
    const int rounds = text != nullptr ? std::atoi(text) : 0;
    return rounds >= 200 ? rounds : 10000;
}

// A deliberate leak of this many bytes a round, for the test that shows a
// leak is seen (ORVELIN_SOAK_LEAK_BYTES); none unless asked.
std::size_t LeakBytesPerRound() {
    const char* text = std::getenv("ORVELIN_SOAK_LEAK_BYTES");
    const int bytes = text != nullptr ? std::atoi(text) : 0;
    return bytes > 0 ? static_cast<std::size_t>(bytes) : 0;
}

// The leaked blocks hang from one static head, so that they stay reachable:
// LeakSanitizer, which reports only lost blocks, leaves them to the heap's
// trend.
struct LeakedBlock {
    LeakedBlock* next;
};
LeakedBlock* g_leaked = nullptr;

void LeakABlock(std::size_t bytes) {
    auto* block = static_cast<LeakedBlock*>(std::malloc(std::max(bytes, sizeof(LeakedBlock))));
    if (block != nullptr) {
        block->next = g_leaked;
        g_leaked = block;
    }
}

bool SameValue(float a, float b) {
    return std::isnan(a) ? std::isnan(b)
                         : std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// A box text together with what reading it must give.
struct Typed {
    std::string text;
    bool number = false;
    float value = 0;  // when number
};

// Full-width digits, as a Chinese input method types them.
std::string FullWidthDigits(const std::string& text) {
    std::string wide;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            wide += "\xEF\xBC";  // U+FF10 + digit
            wide += static_cast<char>(0x90 + (c - '0'));
        } else {
            wide += c;
        }
    }
    return wide;
}

class TextMaker {
public:
    explicit TextMaker(std::uint32_t seed) : m_random(seed) {}

    bool Chance(double p) { return std::bernoulli_distribution(p)(m_random); }
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    Typed Number() {
        float value = 0;
        if (Chance(0.8)) {
            // A figure as a designer types it: a few digits, maybe a fraction.
            value = static_cast<float>(Between(0, 200000)) / static_cast<float>(Between(1, 1000));
        } else {
            // Any value at all: subnormals, infinities and NaNs among them.
            value = std::bit_cast<float>(static_cast<std::uint32_t>(m_random()));
        }
        constexpr std::chars_format kFormats[] = {
            std::chars_format::general, std::chars_format::scientific, std::chars_format::fixed};
        std::array<char, 64> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       kFormats[Between(0, 2)])
                             .ptr;
        std::string text(buffer.data(), end);
        if (Chance(0.1)) {
            text = FullWidthDigits(text);
        }
        if (Chance(0.1)) {
            text.insert(0, Chance(0.5) ? " " : "\xE3\x80\x80");  // U+3000
            text += '\t';
        }
        return {text, true, value};
    }

    // Numbers however long or large.
    Typed Huge() {
        const int digits = Between(100, 4000);
        switch (Between(0, 4)) {
            case 0:
                return {"1e99999999999", true, INFINITY};
            case 1:
                return {"-1e-99999999999", true, -0.0f};
            case 2:
                return {std::string(static_cast<std::size_t>(digits), '9'), true, INFINITY};
            case 3:
                return {std::string("0.").append(static_cast<std::size_t>(digits), '0') += '7',
                        true, 0.0f};
            default:
                return {std::string(static_cast<std::size_t>(digits), '0') += "42", true, 42.0f};
        }
    }

    // Texts that are no number. Each holds something the reader takes in no
    // position, or breaks the number's form.
    Typed Junk() {
        static const char* const kJunk[] = {
            "abc",
            "1,5",
            "--1",
            "0x10",
            "1e",
            "e5",
            "-",
            "+",
            ".",
            "1.2.3",
            "1 2",
            "nan1",
            "infinit",
            "\xE2\x88\x9E",
            "\xE2\x88\x92"
            "5",
            "\xD9\xA3\xD9\xA1",  // ∞, −5, ٣١
            "5\xEF\xB8\x8F\xE2\x83\xA3",
            "\xF0\x9F\x94\xA5",
            "1\x01",
            "\xE2\x80\x8B"
            "7",
        };
        if (Chance(0.6)) {
            return {kJunk[Between(0, static_cast<int>(std::size(kJunk)) - 1)]};
        }
        // Random printable text with a '#' somewhere, which no number holds.
        const int length = Between(0, Chance(0.1) ? 5000 : 20);
        const int hash = Between(0, length);
        std::string text;
        for (int i = 0; i <= length; ++i) {
            text += i == hash ? '#' : static_cast<char>(Between(0x20, 0x7E));
        }
        return {text};
    }

private:
    std::mt19937 m_random;
};

std::array<float*, kBoxes> FieldsOf(COrvelinDlg& dialog) {
    return {&dialog.m_fVoltage,    &dialog.m_fFrequency,     &dialog.m_fFluxDensity,
            &dialog.m_fWaveFactor, &dialog.m_fOuterDiameter, &dialog.m_fInnerDiameter,
            &dialog.m_fHeight,     &dialog.m_fTurns};
}

class Session {
public:
    Session(COrvelinDlg& dialog, int rounds)
        : m_dialog(dialog), m_rounds(rounds), m_leakBytes(LeakBytesPerRound()), m_maker(20261222) {
        // Taken now, so that the samples themselves take nothing from the
        // heap during the session.
        heapAfterRound.reserve(static_cast<std::size_t>(rounds));
    }

    // Runs round after round, each from the dialog's own modal loop, as a
    // user's commands come; then presses Escape.
    void Start(QWidget* window) {
        m_window = window;
        Next();
    }

    std::vector<std::size_t> heapAfterRound;
    int prompts = 0;
    int aboutBoxes = 0;
    int helpMessages = 0;
    int failures = 0;

private:
    void Next() {
        if (m_round == m_rounds || failures > 0) {
            QTest::keyClick(m_window, Qt::Key_Escape);
            return;
        }
        ++m_round;
        Round();
        if (m_round % 100 == 0) {
            OpenAboutAndHelp();
        }
        if (m_leakBytes > 0) {
            LeakABlock(m_leakBytes);
        }
        heapAfterRound.push_back(HeapInUse());
        QTimer::singleShot(0, m_window, [this] { Next(); });
    }

    void Round() {
        const bool bad = m_maker.Chance(0.25);
        std::array<Typed, kBoxes> typed;
        bool anyBad = false;
        for (Typed& box : typed) {
            if (bad && m_maker.Chance(0.3)) {
                box = m_maker.Chance(0.2) ? Typed{""} : m_maker.Junk();
                anyBad = true;
            } else {
                box = m_maker.Chance(0.05) ? m_maker.Huge() : m_maker.Number();
            }
        }
        const std::array<float*, kBoxes> fields = FieldsOf(m_dialog);
        std::array<float, kBoxes> expected{};
        for (int i = 0; i < kBoxes; ++i) {
            expected[i] = typed[i].number ? typed[i].value : *fields[i];
            EditAt(m_window, i)->setText(QString::fromStdString(typed[i].text));
        }
        expected[7] = CalculateTurns(expected[0], expected[1], expected[2], expected[3],
                                     expected[4], expected[5], expected[6]);

        drive::ForgetShown();
        ButtonWithText(m_window, QStringLiteral("计算结果"))->click();

        const auto& shown = drive::MessageBoxes();
        const bool promptsRight = shown.size() == (anyBad ? 1u : 0u) &&
                                  (shown.empty() || shown.front().text == kNotANumber);
        bool boxesRight = true;
        for (int i = 0; i < kBoxes; ++i) {
            boxesRight = boxesRight && SameValue(*fields[i], expected[i]) &&
                         EditAt(m_window, i)->text().toStdString() == afx::FormatFloat(expected[i]);
        }
        prompts += static_cast<int>(shown.size());
        if (!promptsRight || !boxesRight) {
            ++failures;
            std::string texts;
            for (const Typed& box : typed) {
                texts.append("[").append(box.text, 0, 40).append("] ");
            }
            ADD_FAILURE() << "round " << m_round << ": " << shown.size() << " prompts, "
                          << (boxesRight ? "boxes right" : "boxes wrong") << "; typed " << texts;
        }
    }

    void OpenAboutAndHelp() {
        const int before = drive::ModalRuns(kAboutCaption);
        m_dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX);
        aboutBoxes += drive::ModalRuns(kAboutCaption) - before;

        drive::ForgetShown();
        ButtonWithText(m_window, QStringLiteral("帮助"))->click();
        const auto& shown = drive::MessageBoxes();
        if (shown.size() == 1 && shown.front().text == COrvelinDlg::kHelpText) {
            ++helpMessages;
        }
    }

    COrvelinDlg& m_dialog;
    const int m_rounds;
    const std::size_t m_leakBytes;
    TextMaker m_maker;
    QWidget* m_window = nullptr;
    int m_round = 0;
};

TEST(Soak, ALongSessionKeepsEveryBoxRightAndItsMemoryLevel) {
    AfxGetApp()->InitApplication();
    // A virtual X server's pointer rests in the middle of the screen, where
    // the centred dialogs open. Qt keeps some 2 KB for each window that opens
    // under the pointer (from its enter events), which would read as the
    // program's own growth: the pointer waits in a corner, as it may on any
    // desktop.
    QCursor::setPos(0, 0);
    COrvelinDlg dialog;
    theApp.m_pMainWnd = &dialog;
    const int rounds = Rounds();

    // Every prompt is answered the moment it is shown, without polling.
    drive::AnswerEveryMessageBox();
    Session session(dialog, rounds);
    drive::qt::OnEveryDialog(QString::fromStdString(kCaption),
                             [&](QWidget* window) { session.Start(window); });
    drive::qt::OnEveryDialog(QString::fromStdString(kAboutCaption), [](QWidget* about) {
        ButtonWithText(about, QStringLiteral("确定"))->click();
    });

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(session.failures, 0);
    EXPECT_EQ(session.aboutBoxes, rounds / 100);
    EXPECT_EQ(session.helpMessages, rounds / 100);
    EXPECT_GT(session.prompts, rounds / 10);  // the session did meet bad texts
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);

    // The heap may grow for a while as caches fill (by some 30 KB in the
    // first 300 rounds with Noto CJK installed), then stays level but for
    // the texts on show; a leak of even the smallest block every round keeps
    // it rising.
    const std::vector<std::size_t>& heap = session.heapAfterRound;
    ASSERT_EQ(heap.size(), static_cast<std::size_t>(rounds));
    const double trend = soak::LaterTrend(heap);
    std::printf(
        "heap in use after round 100: %zu bytes, after %d: %zu, after %d: %zu; "
        "trend of the later rounds %+.3f bytes a round\n",
        heap[99], rounds / 2, heap[heap.size() / 2 - 1], rounds, heap.back(), trend);
    EXPECT_LT(trend, soak::kLeakBytesPerRound)
        << "the heap rises by " << trend << " bytes a round from round " << rounds / 2 << " to "
        << rounds;
}

}  // namespace

int main(int argc, char** argv) {
#ifndef ORVELIN_ASAN
    // The cache can be switched off only before the process starts.
    if (FreedBlocksStayCounted() && std::getenv("ORVELIN_SOAK_REEXEC") == nullptr) {
        const char* tunables = std::getenv("GLIBC_TUNABLES");
        const std::string value =
            (tunables != nullptr && *tunables != '\0' ? std::string(tunables) + ":"
                                                      : std::string()) +
            "glibc.malloc.tcache_count=0";
        setenv("GLIBC_TUNABLES", value.c_str(), 1);
        setenv("ORVELIN_SOAK_REEXEC", "1", 1);
        execv("/proc/self/exe", argv);
        std::perror("execv");
        return 1;
    }
#endif
    AfxSetResourceHandle(&g_programResources);
    return guitest::RunAllTests(argc, argv);
}
