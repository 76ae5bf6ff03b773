// Writes the program's dialog templates as JSON, for the browser tests that
// check the page's layout against them:
//
//   dialog_template_rects
//
// One object per template (the main dialog, 102, and the About box, 100):
// its caption and size in dialog units, and each control's identifier,
// class, rectangle in dialog units, whether it is a tab stop or an icon, and
// its template text.
//
//   dialog_template_rects --page
//
// writes the main dialog's template as the script the site's page shows it
// from while the program's module is still on its way (page-early.js): what
// the web backend makes of each control (platform/web/WebDialog.cpp), its
// kind, identifier, shown text, rectangle in dialog units and flags, and a
// box's accessible name, its label's text (platform/core/EditBoxLabels.h).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/EditBoxLabels.h"
#include "platform/rules/EditBoxLength.h"
#include "platform/rules/MnemonicText.h"
#include "platform/vocabulary/Resources.h"
#include "platform/vocabulary/WinTypes.h"
#include "resources/Resource.h"

namespace {

std::string Quoted(const char* text) {
    std::string quoted = "\"";
    for (const char* c = text ? text : ""; *c != 0; ++c) {
        if (*c == '"' || *c == '\\') {
            quoted += '\\';
        }
        if (static_cast<unsigned char>(*c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", *c);
            quoted += escaped;
            continue;
        }
        quoted += *c;
    }
    return quoted + '"';
}

void WriteTemplate(unsigned id, bool last) {
    const DialogTemplate* dialog = AfxFindDialogTemplate(&g_programResources, id);
    if (dialog == nullptr) {
        std::fprintf(stderr, "dialog_template_rects: no template %u\n", id);
        std::exit(1);
    }
    std::printf("  \"%u\": {\"cx\": %d, \"cy\": %d, \"controls\": [\n", id, dialog->cx, dialog->cy);
    for (std::size_t i = 0; i < dialog->items.size(); ++i) {
        const DialogItemTemplate& item = dialog->items[i];
        const char* kind = item.windowClass == kButtonClass ? "button"
                           : item.windowClass == kEditClass ? "edit"
                                                            : "static";
        const bool icon = item.windowClass == kStaticClass && (item.style & SS_TYPEMASK) == SS_ICON;
        const bool tabStop = item.windowClass != kStaticClass && (item.style & WS_TABSTOP) != 0 &&
                             (item.style & WS_VISIBLE) != 0 && (item.style & WS_DISABLED) == 0;
        std::printf(
            "    {\"index\": %zu, \"id\": %d, \"kind\": \"%s\", \"x\": %d, \"y\": %d, \"cx\": %d, "
            "\"cy\": %d, \"icon\": %s, \"tabStop\": %s, \"text\": %s}%s\n",
            i, item.id, kind, item.x, item.y, item.cx, item.cy, icon ? "true" : "false",
            tabStop ? "true" : "false", Quoted(item.text).c_str(),
            i + 1 < dialog->items.size() ? "," : "");
    }
    std::printf("  ]}%s\n", last ? "" : ",");
}

// The numbers of the web backend's ControlKind and control flags
// (platform/web/WebPage.h, WebPage.cpp).
int PageKind(const DialogItemTemplate& item) {
    if (item.windowClass == kButtonClass) {
        return 0;
    }
    if (item.windowClass == kEditClass) {
        return 1;
    }
    return (item.style & SS_TYPEMASK) == SS_ICON ? 3 : 2;
}

int PageFlags(const DialogItemTemplate& item) {
    const bool tabStop = (item.style & WS_TABSTOP) != 0 && item.windowClass != kStaticClass;
    const bool defaultButton =
        item.windowClass == kButtonClass && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    return (tabStop ? 1 : 0) | ((item.style & WS_VISIBLE) != 0 ? 2 : 0) |
           ((item.style & WS_DISABLED) == 0 ? 4 : 0) | (defaultButton ? 8 : 0);
}

std::string PageText(const DialogItemTemplate& item) {
    const char* text = item.text ? item.text : "";
    if (item.windowClass == kEditClass) {
        return text;
    }
    return afx::StaticDisplayText(text, item.windowClass == kButtonClass ? 0 : item.style);
}

void WritePageTemplate(unsigned id) {
    const DialogTemplate* dialog = AfxFindDialogTemplate(&g_programResources, id);
    if (dialog == nullptr) {
        std::fprintf(stderr, "dialog_template_rects: no template %u\n", id);
        std::exit(1);
    }
    std::printf("\"use strict\";\nconst OrvelinEarlyTemplate = {\n");
    std::printf("    caption: %s, pointSize: %d, systemMenu: %s, cx: %d, cy: %d, controls: [\n",
                Quoted(dialog->caption).c_str(), dialog->pointSize > 0 ? dialog->pointSize : 9,
                (dialog->style & WS_SYSMENU) != 0 ? "true" : "false", dialog->cx, dialog->cy);
    std::vector<std::string> names(dialog->items.size());
    for (const afx::EditBoxLabel& pair : afx::EditBoxLabels(*dialog)) {
        names[pair.edit] = PageText(dialog->items[pair.label]);
    }
    for (std::size_t i = 0; i < dialog->items.size(); ++i) {
        const DialogItemTemplate& item = dialog->items[i];
        std::printf("        [%d, %d, %s, %d, %d, %d, %d, %d, %s],\n", PageKind(item), item.id,
                    Quoted(PageText(item).c_str()).c_str(), item.x, item.y, item.cx, item.cy,
                    PageFlags(item), Quoted(names[i].c_str()).c_str());
    }
    std::printf("    ],\n    editBoxLimit: %zu,\n};\n", afx::kEditBoxLimit);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--page") {
        WritePageTemplate(IDD_ORVELIN_DIALOG);
        return 0;
    }
    std::printf("{\n");
    WriteTemplate(IDD_ORVELIN_DIALOG, false);
    WriteTemplate(IDD_ABOUTBOX, true);
    std::printf("}\n");
    return 0;
}
