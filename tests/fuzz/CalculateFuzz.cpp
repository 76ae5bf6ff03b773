// Fuzzes the whole Calculate path of the real main dialog, under Qt's
// offscreen platform: each input is split into eight box texts, the dialog
// runs modally, the texts are typed, Calculate is pressed, and any prompt is
// answered as it appears.
//
// What must hold, besides no crash and no hang:
// - one prompt exactly when some box holds a text the reader refuses;
// - every field holds what its box read, or its 0 where the box was refused,
//   and the result is the formula's on those fields;
// - afterwards every box holds a text the reader accepts, and it reads back
//   to its field's value.
//
// The input is split with FuzzedDataProvider: a backslash followed by any
// other byte ends a text, two backslashes stand for one, and the eighth box
// takes the rest. The seeds in corpus/calculate/ are written that way.

#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Orvelin.h"
#include "dialogs/OrvelinDlg.h"
#include "model/TurnCount.h"
#include "platform/core/NumberText.h"
#include "tests/support/Controls.h"
#include "tests/support/DriverQt.h"

namespace {

constexpr int kBoxes = 8;
const QString kCaption = QStringLiteral("Orvelin");
const std::string kNotANumber = "请输入一个数字。";

[[noreturn]] void Fail(const char* what, int box, const std::array<std::string, kBoxes>& texts) {
    std::fprintf(stderr, "calculate: %s (box %d)\n", what, box);
    for (const std::string& text : texts) {
        std::fprintf(stderr, "  [%.*s]%s\n",
                     static_cast<int>(std::min<std::size_t>(text.size(), 80)), text.data(),
                     text.size() > 80 ? "..." : "");
    }
    std::abort();
}

bool Same(float a, float b) {
    return std::isnan(a) ? std::isnan(b)
                         : std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

std::array<float*, kBoxes> FieldsOf(COrvelinDlg& d) {
    return {&d.m_fVoltage,       &d.m_fFrequency,     &d.m_fFluxDensity, &d.m_fWaveFactor,
            &d.m_fOuterDiameter, &d.m_fInnerDiameter, &d.m_fHeight,      &d.m_fTurns};
}

// Runs inside the dialog's modal loop.
void Session(QWidget* window, COrvelinDlg& dialog, const std::array<std::string, kBoxes>& typed) {
    const auto edits = window->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    if (edits.size() != kBoxes) {
        Fail("the dialog does not have eight boxes", -1, typed);
    }
    // What the reading will see is what the box holds, which for bytes that
    // are not UTF-8 is not what was typed.
    std::array<std::string, kBoxes> held;
    std::array<float, kBoxes> expected{};
    bool anyRefused = false;
    for (int i = 0; i < kBoxes; ++i) {
        edits[i]->setText(
            QString::fromUtf8(typed[i].data(), static_cast<qsizetype>(typed[i].size())));
        held[i] = edits[i]->text().toStdString();
        float value = 0;
        if (!afx::ParseFloat(held[i], value)) {
            anyRefused = true;
        }
        expected[i] = value;
    }
    expected[7] = CalculateTurns(expected[0], expected[1], expected[2], expected[3], expected[4],
                                 expected[5], expected[6]);

    drive::ForgetShown();
    guitest::ButtonWithText(window, QStringLiteral("计算结果"))->click();

    const auto& prompts = drive::MessageBoxes();
    if (prompts.size() != (anyRefused ? 1u : 0u)) {
        Fail(anyRefused ? "a refused text gave no prompt, or more than one"
                        : "a prompt came though every box held a number",
             -1, held);
    }
    if (anyRefused && prompts.front().text != kNotANumber) {
        Fail("the prompt is not the one for a text that is not a number", -1, held);
    }
    const std::array<float*, kBoxes> fields = FieldsOf(dialog);
    for (int i = 0; i < kBoxes; ++i) {
        if (!Same(*fields[i], expected[i])) {
            Fail("the field is not what its box read", i, held);
        }
        float shown = 0;
        if (!afx::ParseFloat(edits[i]->text().toStdString(), shown)) {
            Fail("the box was left with a text the reader refuses", i, held);
        }
        if (!Same(shown, *fields[i])) {
            Fail("the box does not show its field's value", i, held);
        }
    }
    guitest::ButtonWithText(window, QStringLiteral("取消"))->click();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives for the whole run, like the application it stands for.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argc > 0 ? (*argv)[0] : const_cast<char*>("calculate_fuzz")),
                             nullptr};
    static QApplication application(qtArgc, qtArgv);
    // Every prompt is recorded and closed the moment it is shown.
    drive::AnswerEveryMessageBox();
    AfxSetResourceHandle(&g_programResources);
    AfxGetApp()->InitApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    std::array<std::string, kBoxes> typed;
    for (int i = 0; i < kBoxes - 1; ++i) {
        typed[i] = provider.ConsumeRandomLengthString();
    }
    typed[kBoxes - 1] = provider.ConsumeRemainingBytesAsString();

    COrvelinDlg dialog;
    theApp.m_pMainWnd = &dialog;
    bool ran = false;
    drive::qt::OnEveryDialog(kCaption, [&](QWidget* window) {
        ran = true;
        Session(window, dialog, typed);
    });
    if (dialog.DoModal() != IDCANCEL || !ran) {
        Fail("the dialog did not run and end with Cancel", -1, typed);
    }
    drive::qt::OnEveryDialog(kCaption, {});
    return 0;
}
