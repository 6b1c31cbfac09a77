/*
 * applyProfile reads each binding's loadKey from a snapshot's program section; saveProfile writes
 * every saveKey as True or False to Settings.ini in one replacement of the file.
 */
#include "settings/SettingsProfile.h"

namespace settings {

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

}  // namespace

void applyProfile(const ProgramIniFiles::Snapshot& file, const ProfileBindings& bindings) {
    for (const ProfileBinding& binding : bindings) {
        // Only exactly "True" sets it; "true", blank or missing gives false.
        binding.set(file.read(kProgramSection, binding.loadKey) == kTrue);
    }
}

bool saveProfile(const ProgramIniFiles& files, const ProfileBindings& bindings) {
    ProgramIniFiles::Entries entries;
    for (const ProfileBinding& binding : bindings) {
        entries.append({binding.saveKey, binding.get() ? kTrue : kFalse});
    }
    return files.WriteSettingsIniEntries(kProgramSection, entries);
}

}  // namespace settings
