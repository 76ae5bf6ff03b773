// Writes the program's dialog templates as JSON, for the browser tests that
// check the page's layout against them:
//
//   dialog_template_rects
//
// One object per template (the main dialog, 102, and the About box, 100):
// its caption and size in dialog units, and each control's identifier,
// class, rectangle in dialog units, whether it is a tab stop or an icon, and
// its template text.

#include <cstdio>
#include <cstdlib>
#include <string>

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

}  // namespace

int main() {
    std::printf("{\n");
    WriteTemplate(IDD_ORVELIN_DIALOG, false);
    WriteTemplate(IDD_ABOUTBOX, true);
    std::printf("}\n");
    return 0;
}
