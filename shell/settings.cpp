/*
 * Turns the workstation's profile files into the start-up globals. LocateIniFile must succeed
 * first, because ReadStartupSettings reads from the gstrIniFilename it sets. The values then
 * travel as plain text in a StartupSettings, which CheckServerEntries can reject before
 * StoreStartupSettings converts them and overwrites the globals. InitializeApplication keeps that
 * order and starts the gateways only afterwards, since their flags are set in the last step. Reads
 * of both XQ5.INI and WIN.INI go through ReadSettingText, so a missing key and a blank one look
 * the same to the later steps.
 */
#include "shell/settings.h"

#include "common/globals.h"
#include "common/text/fixedtext.h"
#include "common/text/textutil.h"
#include "platform/forms/msgbox.h"
#include "platform/winapi/profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

namespace koru {

namespace {

// Longest alias text, prefix included: "dbnmp3," takes 7 characters, which leaves 43 for the pipe
// name.
constexpr int kAliasWidth = 50;

QString withSeparator(const QString& dir) { return dir.endsWith(u'/') ? dir : dir + u'/'; }

// The comparison is exact: "yes" or "Yes" in the file leaves the option off, as a missing key
// does.
bool isYes(const QString& text) { return text == u"YES"; }

// A folder setting as a prefix: trimmed, the fallback when empty, ending with "/".
QString folderSetting(const QString& value, const QString& fallback) {
    QString folder = QDir::fromNativeSeparators(value.trimmed());
    if (folder.isEmpty()) folder = fallback;
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

}  // namespace

qint16 ValInt16(const QString& text) {
    // Under the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    const double r = std::nearbyint(ValText(text));
    // The limits are tested on the double, because converting an out-of-range double to qint16 is
    // undefined; 40000 gives 32767.
    if (r >= 32767.0) return 32767;
    if (r <= -32768.0) return -32768;
    return qint16(r);
}

QString ReadSettingText(const QString& fileName, const QString& section, const QString& key,
                        int width, const QString& def) {
    const QString raw = fileName.isEmpty()
                            ? winapi::GetProfileString(section, key, def, width)
                            : winapi::GetPrivateProfileString(section, key, def, fileName, width);
    // Trimming also turns the default " " into an empty string, so callers test for a missing key
    // with isEmpty().
    return CutAtNul(raw).trimmed();
}

bool LocateIniFile(const QString& windowsDir, const QString& programDir) {
    // With a blank Windows directory both candidates are the program folder, and the loop just
    // looks there twice.
    const QString first = withSeparator(windowsDir.trimmed().isEmpty() ? programDir : windowsDir);
    const QString second = withSeparator(programDir);
    QString found;
    for (const QString& dir : {first, second}) {
        // The first hit wins: an XQ5.INI in the Windows directory hides the one in the program
        // folder.
        if (QFileInfo::exists(dir + QString::fromLatin1(kIniName))) {
            found = dir;
            break;
        }
    }
    const QString win = windowsDir.trimmed();
    // The label and message files are tied to the Windows directory wherever XQ5.INI is found, and
    // both names are set even when the search fails.
    gstrLabelFilename = QDir(win).filePath(QStringLiteral("tplabel.RND"));
    gstrMsgFilename = QDir(win).filePath(QStringLiteral("tpmessg.RND"));
    if (found.isEmpty()) {
        forms::MsgBox(" Unable to find ini files in " + second, forms::vbOKOnly);
        return false;
    }
    gstrIniPath = found;
    gstrIniFilename = found + QString::fromLatin1(kIniName);
    return true;
}

StartupSettings ReadStartupSettings() {
    const QString ini = gstrIniFilename;
    auto x = [&](const char* section, const char* key, int width) {
        return ReadSettingText(ini, QString::fromLatin1(section), QString::fromLatin1(key), width);
    };
    // An empty file name sends these reads to WIN.INI, so the separators and the currency come
    // from the regional settings and not from XQ5.INI.
    auto w = [](const char* key, int width) {
        return ReadSettingText(QString(), QStringLiteral("intl"), QString::fromLatin1(key), width);
    };
    StartupSettings s;
    s.numberOfTimes = x("KORU", "NumberOftimes", 10);
    s.thousandSep = w("sThousand", 2);
    s.decimalSep = w("sDecimal", 2);
    s.currency = w("sCurrency", 5);
    s.noOfBind = x("KORU", "NoofBind", 3);
    s.loginTimeout = x("COMMON", "LoginTimeOut", 6);
    s.polIssOffCd = x("KORU", "PolIssOffCd", 10);
    s.refGroupCd = x("COMMON", "RefGroupCd", 10);
    s.sourceSystemId = x("KORU", "SourceSystemId", 10);
    s.clientSrchNo = x("KORU", "ClientSrchNo", 4);
    s.winwordPath = x("COMMON", "WinwordPath", 70);
    s.serverName = x("KORU", "ServerName", 70);
    s.nameOfPipe = x("KORU", "NameOfPipe", 50);
    s.transType = x("KORU", "TransType", 2);
    s.m2wBind = x("KORU", "M2WBind", 2);
    s.producerSearch = x("CL", "ProducerSearch", 2);
    s.accessPath = x("COMMON", "MSAccessPath", 70);
    s.wordLanguage = x("COMMON", "WordLanguage", 30);
    s.reportDirectory = x("CL", "ReportDirectory", 100);
    s.corbaHost = x("CORBA", "Host", 70);
    s.useOrvaneGateway = x("CL", "UseOrvaneGateway", 5);
    s.useDURLGateway = x("CL", "UseDURLGateway", 5);
    s.useCurrencyConversion = x("CL", "UseXQ5CurrencyConversion", 5);
    s.letterRootPath = x("CL", "LetterRootPath", 255);
    s.letterTemplatePath = x("CL", "LetterTemplatePath", 255);
    return s;
}

bool CheckServerEntries(const StartupSettings& s) {
    const QString server = s.serverName.trimmed();
    const QString pipe = s.nameOfPipe.trimmed();
    if (server.isEmpty()) {
        forms::MsgBox(QStringLiteral("Entry ServerName in XQ5.INI can't be NULL"), forms::vbOKOnly);
        return false;
    }
    if (pipe.isEmpty()) {
        forms::MsgBox(QStringLiteral("Entry Nameofpipe in XQ5.INI can't be NULL"), forms::vbOKOnly);
        return false;
    }
    const QString alias = (QStringLiteral("dbnmp3,") + pipe).left(kAliasWidth);
    // The server name itself is the key. An entry that already has a value is kept, even when it
    // names another pipe than NameOfPipe.
    if (ReadSettingText(QString(), QStringLiteral("SQLSERVER"), server, 70).isEmpty())
        winapi::WriteProfileString(QStringLiteral("SQLSERVER"), server, alias);
    return true;
}

void StoreStartupSettings(const StartupSettings& s) {
    giNumTimes = ValInt16(s.numberOfTimes);
    gstrThousandSep = FixedWidth(s.thousandSep, 2);
    gstrDecimalSep = FixedWidth(s.decimalSep, 2);
    gstrCurrencySymbol = s.currency;
    giNumBinds = ValInt16(s.noOfBind);
    giLoginTimeout = ValInt16(s.loginTimeout);
    gstrPolicyIssOffCd = s.polIssOffCd;
    gstrRefGroupCd = s.refGroupCd;
    gstrSrcSysID = FixedWidth(s.sourceSystemId, 2);
    gstrClientSearchNo = FixedWidth(s.clientSrchNo, 4);
    gstrWinwordPath = s.winwordPath;
    gstrKoruServer = s.serverName;
    gstrTranType = FixedWidth(s.transType, 2);
    gstrM2WBindFlag = FixedWidth(s.m2wBind, 1);
    gstrProducerSearch = FixedWidth(s.producerSearch, 2);
    gstrAccessPath = s.accessPath;
    gstrWordLanguage = s.wordLanguage;
    gstrReportDirectory = s.reportDirectory;
    gstrCorbaHost = s.corbaHost;
    gbUseOrvaneGateway = isYes(s.useOrvaneGateway);
    gbUseDURLGateway = isYes(s.useDURLGateway);
    gbUseXQ5CurrencyConversion = isYes(s.useCurrencyConversion);
    // A blank LetterRootPath becomes "KORU Letters/" under the user's documents folder; a value
    // such as "/srv/letters" only gains its final "/", so file names can be appended directly.
    gstrLetterRootPath = folderSetting(s.letterRootPath, QDir(QStandardPaths::writableLocation(
                                                                 QStandardPaths::DocumentsLocation))
                                                                 .filePath(QStringLiteral("KORU Letters")));
    gstrLetterTemplatePath = folderSetting(s.letterTemplatePath, QDir(QCoreApplication::applicationDirPath())
                                                                     .filePath(QStringLiteral("letters")));
    // Built and cut exactly as in CheckServerEntries, so it equals the alias written there; a
    // change to one must be made to the other.
    gstrPipeName = (QStringLiteral("dbnmp3,") + s.nameOfPipe.trimmed()).left(kAliasWidth);
}

}  // namespace koru
