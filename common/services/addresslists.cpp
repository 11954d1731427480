#include "common/services/addresslists.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"

#include <QComboBox>

#include <exception>

namespace koru {

namespace {

QString lit(const QString& v) { return SQL_FormatValue(v, 1); }

enum class Level { State, City, District, Zip };

void loadLevel(Level level, QComboBox* list, QStringList& codes, const QString& text, bool& loaded) {
    try {
        forms::setMousePointer(forms::vbHourglass);
        const QString kept = list->currentText();
        list->clear();
        if (level == Level::City || level == Level::Zip) list->setEditText(kept);
        codes = QStringList{QString()};
        if (ExecuteSQLCommand(text) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED) {
            int n = 0;
            for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
                 rc = SqlNextRow(giDBConn)) {
                ++n;
                while (codes.size() < n) codes << QString();
                const QString c1 = SqlData(giDBConn, 1);
                switch (level) {
                    case Level::State: {
                        const QString region = TrimBlanks(SqlData(giDBConn, 3)).toUpper();
                        if (region.isEmpty())
                            throw RuntimeError(5, "Invalid procedure call or argument: a state without a region");
                        codes[n - 1] = TrimBlanks(SqlData(giDBConn, 2));
                        list->addItem(c1);
                        forms::setItemData(list, list->count() - 1, qint32(region.at(0).unicode()));
                        break;
                    }
                    case Level::City:
                        codes[n - 1] = TrimBlanks(SqlData(giDBConn, 2));
                        list->addItem(c1);
                        break;
                    case Level::District:
                        if (TrimBlanks(c1).isEmpty()) break;
                        list->addItem(c1);
                        codes[n - 1] = TrimBlanks(TrimBlanks(SqlData(giDBConn, 3)) + SqlData(giDBConn, 2));
                        break;
                    case Level::Zip:
                        codes[n - 1] = TrimBlanks(c1);
                        list->addItem(c1);
                        break;
                }
            }
        }
        // Adding to an empty combo selects the first entry; the kept text stays.
        if ((level == Level::City || level == Level::Zip) && list->isEditable()) list->setEditText(kept);
        if (level == Level::State) {
            if (!list->isEditable()) {
                for (int i = 0; i < list->count(); ++i)
                    if (list->itemText(i).compare(kept, Qt::CaseInsensitive) == 0) list->setCurrentIndex(i);
            } else {
                list->setEditText(kept);
            }
        }
        forms::setMousePointer(forms::vbDefault);
        loaded = true;
    } catch (const std::exception&) {
        forms::setMousePointer(forms::vbDefault);
        loaded = false;
        codes = QStringList{QString()};
        if (level == Level::City) gstrAddrCityCd.clear();
    }
}

// Select whose rows, when there are any, refuse the value and become the suggestions.
bool checkAgainst(const QString& text, QComboBox* list, qint32 message) {
    bool ok = false;
    if (SQL_Select(giDBConn, text) == dbclient::SUCCEED) {
        if (SqlNextRow(giDBConn) != dbclient::REG_ROW) {
            ok = true;
        } else {
            const QString typed = list->currentText();
            const QString first = TrimBlanks(SqlData(giDBConn, 1));
            forms::MsgBox(GetMessageText(message), forms::vbCritical, gstrAppTitle);
            list->clear();
            list->addItem(first);
            for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
                 rc = SqlNextRow(giDBConn))
                list->addItem(TrimBlanks(SqlData(giDBConn, 1)));
            // Adding to an empty combo selects the first entry; what the user typed stays.
            if (list->isEditable()) list->setEditText(typed);
        }
    }
    SQL_FlushResults(giDBConn);
    return ok;
}

}  // namespace

void LoadStateCombo(QComboBox* list, QStringList& codes) {
    loadLevel(Level::State, list, codes,
              "exec cl_cr_select_state " + lit(gstrCountryCd) + ", '', " + LanguageIdLiteral(), gbStateListLoaded);
}

void LoadCityCombo(QComboBox* list, QStringList& codes, const QString& postalCd, const QString& stateCd,
                   const QString& districtCd) {
    loadLevel(Level::City, list, codes,
              "exec cl_cr_SelectCity " + lit(gstrCountryCd) + ", " + lit(postalCd) + ", " + LanguageIdLiteral() +
                  ", " + lit(stateCd) + ", " + lit(districtCd),
              gbCityListLoaded);
}

void LoadDistrictCombo(QComboBox* list, QStringList& codes, const QString& cityCd, const QString& postalCd,
                       const QString& stateCd) {
    loadLevel(Level::District, list, codes,
              "exec cl_cr_SelectDistrict " + lit(gstrCountryCd) + ", " + lit(cityCd) + ", " + LanguageIdLiteral() +
                  ", " + lit(postalCd) + ", " + lit(stateCd),
              gbDistrictListLoaded);
}

void LoadZipCombo(QComboBox* list, QStringList& codes, const QString& cityCd, const QString& stateCd) {
    loadLevel(Level::Zip, list, codes,
              "exec cl_cr_SelectZip " + lit(gstrRefGroupCd) + ", " + lit(cityCd) + ", " + lit(stateCd),
              gbZipListLoaded);
}

void FillCityZipCodes(QString& city, QComboBox* postalList) {
    if (TrimBlanks(city).isEmpty()) {
        forms::MsgBox(GetMessageText(2526), forms::vbCritical, gstrAppTitle);
        return;
    }
    const QString text = "exec cl_cr_get_city_zipcodes " + lit(city) + ", ' ', " + lit(gstrRefGroupCd);
    if (SQL_Select(giDBConn, text) == dbclient::SUCCEED && SqlNextRow(giDBConn) == dbclient::REG_ROW) {
        postalList->clear();
        postalList->addItem(TrimBlanks(SqlData(giDBConn, 1)));
        for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
             rc = SqlNextRow(giDBConn))
            postalList->addItem(TrimBlanks(SqlData(giDBConn, 1)));
    }
    SQL_FlushResults(giDBConn);
}

bool ValidateCity(QComboBox* cityList) {
    return checkAgainst("exec cl_cr_validate_city " + lit(cityList->currentText()) + ", " + lit(gstrRefGroupCd),
                        cityList, 2528);
}

bool ValidateCityZipCode(QString& city, QComboBox* postalList) {
    return checkAgainst("exec cl_cr_get_city_zipcodes " + lit(city) + ", " + lit(postalList->currentText()) + ", " +
                            lit(gstrRefGroupCd),
                        postalList, 2527);
}

}  // namespace koru
