// The string table: the text of the About entry of the main dialog's system
// menu, the only string the program loads.

#include "resources/Resource.h"
#include "resources/ResourceTables.h"

constinit const std::array<StringResource, 1> g_stringTable{{
    {IDS_ABOUTBOX, kResourceLanguage, "关于 Orvelin(&A)..."},
}};
