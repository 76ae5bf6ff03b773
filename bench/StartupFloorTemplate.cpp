#include "bench/StartupFloorTemplate.h"

#include "platform/win32/Win32InMemoryTemplate.h"
#include "resources/ResourceTables.h"

// Written from the program's own table, as the program writes it: the floor
// has the same controls at the same places, in the same font, whatever the
// table comes to hold.
std::vector<std::uint16_t> StartupFloorTemplate() {
    return afx::win32::InMemoryTemplate(g_orvelinDialogTemplate);
}
