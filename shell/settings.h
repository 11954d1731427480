#pragma once
// The workstation's settings files: where XQ5.INI is found, the keys start-up reads from it and
// from WIN.INI, and the database client alias that start-up writes into WIN.INI.

#include "common/text/numtext.h"

#include <QString>

namespace koru {

inline constexpr const char* kIniName = "XQ5.INI";

// ValText rounded to the nearest 16-bit integer (saturating).
qint16 ValInt16(const QString& text);

// A profile value read through a buffer of width characters with default def, cut at the first
// NUL and trimmed of blanks. An empty fileName reads WIN.INI.
QString ReadSettingText(const QString& fileName, const QString& section, const QString& key,
                        int width, const QString& def = QStringLiteral(" "));

// Looks for XQ5.INI in the Windows directory (the program folder when that is empty), then in
// the program folder. Sets gstrIniPath, gstrIniFilename, gstrLabelFilename and gstrMsgFilename.
// Not found: message " Unable to find ini files in <program folder>/" and false.
bool LocateIniFile(const QString& windowsDir, const QString& programDir);

// The start-up keys as read, before they are stored in their globals.
struct StartupSettings {
    QString numberOfTimes, thousandSep, decimalSep, currency, noOfBind, loginTimeout;
    QString polIssOffCd, refGroupCd, sourceSystemId, clientSrchNo, winwordPath;
    QString serverName, nameOfPipe, transType, m2wBind, producerSearch, accessPath;
    QString wordLanguage, reportDirectory, corbaHost;
    QString useOrvaneGateway, useDURLGateway, useCurrencyConversion;
    QString letterRootPath, letterTemplatePath;
};

StartupSettings ReadStartupSettings();

// Checks ServerName and NameOfPipe (each must not be empty: message and false) and writes the
// alias "dbnmp3,<pipe>" under WIN.INI [SQLSERVER] <server> when that entry is empty.
bool CheckServerEntries(const StartupSettings& s);

void StoreStartupSettings(const StartupSettings& s);

}  // namespace koru
