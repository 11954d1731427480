#pragma once
// Private-profile (INI) files with the old semantics: sections and keys compared without regard
// to case, defaults for what is missing, every write goes straight to the file. A file name
// without a folder lies in the Windows directory.

#include <QString>
#include <QStringList>

namespace koru::winapi {

// The "Windows directory": KORU_WINDIR, else ~/.config/koru. Created on first use.
QString WindowsDirectory();
// A profile file name resolved the old way (no folder: in the Windows directory).
QString ProfilePath(const QString& fileName);

// Value of key in section, or def; at most size - 1 characters are returned, as a buffer of
// that size would hold.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& def,
                                const QString& fileName, int size = 256);
int GetPrivateProfileInt(const QString& section, const QString& key, int def,
                         const QString& fileName);
// Keys of a section in file order (empty when the section is missing).
QStringList GetPrivateProfileKeys(const QString& section, const QString& fileName);
// Writes key=value; a null value deletes the key; a null key deletes the section.
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& fileName);

// WIN.INI of the Windows directory.
QString GetProfileString(const QString& section, const QString& key, const QString& def,
                         int size = 256);
bool WriteProfileString(const QString& section, const QString& key, const QString& value);

}  // namespace koru::winapi
