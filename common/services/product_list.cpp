/*
 * Keeps the products of a group in the list lstProduct on the loaded screen frmProductList and
 * copies them to lists elsewhere. LoadGroupProductList fills it from the server; fill_product_list
 * copies the selected entries and CopyProductList all of them. Only the text is copied, so the
 * fixed layout made by ProductListEntry is what still separates name and code.
 */
#include "common/services/product_list.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"

#include <QListWidget>

namespace koru {

// Looked up afresh on each call, since the screen can be unloaded in between; null when it is not
// loaded.
QListWidget* HiddenProductList() {
    QWidget* holder = forms::loadedScreen(QStringLiteral("frmProductList"));
    return holder ? holder->findChild<QListWidget*>(QStringLiteral("lstProduct")) : nullptr;
}

void fill_product_list(QWidget* list) {
    TraceRoutine(QStringLiteral("fill_product_list"), 0);
    // Cleared before the look-up, so the target ends up empty when the screen is not loaded.
    forms::ClearList(list);
    if (QListWidget* products = HiddenProductList())
        for (int i = 0; i < products->count(); ++i)
            if (products->item(i)->isSelected()) forms::AddItem(list, products->item(i)->text());
    TraceRoutine(QStringLiteral("fill_product_list"), 1);
}

void CopyProductList(QWidget* list) {
    forms::ClearList(list);
    if (QListWidget* products = HiddenProductList())
        for (int i = 0; i < products->count(); ++i) forms::AddItem(list, products->item(i)->text());
}

QString ProductListEntry(const QString& name, const QString& code) {
    // The name is padded or cut to 60 characters, so the code starts at index 61: "Motor" gets 55
    // blanks, then the separating one.
    return TrimBlanks(name).leftJustified(60, u' ', true) + u' ' + TrimBlanks(code);
}

void LoadGroupProductList() {
    QListWidget* products = HiddenProductList();
    if (!products) return;
    products->clear();
    const QString text = "EXECUTE CL_CHN_SELECT_PRODUCT_NAME " + SQL_FormatValue(QStringLiteral("N"), 1) + "," +
                         SQL_FormatValue(gstrRefGroupCd, 1) + "," + SQL_FormatValue(gstrGroupID, 1);
    if (SQL_Select(giDBConn, text) == dbclient::SUCCEED) {
        while (SqlNextRow(giDBConn) == dbclient::REG_ROW)
            products->addItem(ProductListEntry(SqlData(giDBConn, 2), SqlData(giDBConn, 1)));
        SQL_FlushResults(giDBConn);
    }
    // A failed command ends here as well as a group without products. The screen is unloaded, so
    // products must not be used after this.
    if (products->count() == 0) {
        forms::MsgBox(GetMessageText(153), forms::vbCritical, gstrAppTitle);
        if (QWidget* holder = forms::loadedScreen(QStringLiteral("frmProductList"))) forms::Unload(holder);
    }
}

}  // namespace koru
