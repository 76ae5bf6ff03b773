// The program's resource module: every resource the executable carries, found
// by the platform's look-ups through g_programResources.

#include "resources/Resource.h"
#include "resources/ResourceTables.h"

namespace {

constexpr DialogResource kDialogs[] = {
    {IDD_ABOUTBOX, kResourceLanguage, &g_aboutDialogTemplate},
    {IDD_ORVELIN_DIALOG, kResourceLanguage, &g_orvelinDialogTemplate},
};

constexpr IconGroupResource kIconGroups[] = {
    {IDR_MAINFRAME, kResourceLanguage, g_mainFrameIconEntries},
};

constexpr IconImageResource kIconImages[] = {
    {kMainFrameIcon32Id, kResourceLanguage, g_mainFrameIcon32},
    {kMainFrameIcon16Id, kResourceLanguage, g_mainFrameIcon16},
};

}  // namespace

constinit const ResourceModule g_programResources{
    .dialogs = kDialogs,
    .strings = g_stringTable,
    .iconGroups = kIconGroups,
    .iconImages = kIconImages,
    .version = &g_versionInfo,
};
