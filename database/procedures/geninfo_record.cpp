// The save of a policy in work's general-information record and the product facts the save and
// its checks ask for.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kProductTypeWithoutProduct = 20210;

// (product, reference group, language) -> the product's type ("CAS", "CRI", "CBU" ...) and its
// location-data flag ("Y"/"N"); no row for a product the group does not have.
void getProductType(ProcContext& ctx) {
    const QString product = ctx.trimmed(0);
    if (product.isEmpty()) {
        refuseCall(ctx, kProductTypeWithoutProduct, QStringLiteral("The product type needs a product code."));
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT UPPER(COALESCE(product_type_cd, '')) AS product_type_cd, "
                                    "CASE WHEN loc_data_fg = 'Y' THEN 'Y' ELSE 'N' END AS loc_data_fg "
                                    "FROM tproduct WHERE ref_group_cd = ? AND product_cd = ?"),
                     {ctx.trimmed(1), product});
}

}  // namespace

void registerGenInfoRecordProcedures(engine::Catalogue& catalogue) {
    catalogue.add("CL_CHN_GET_PRODUCT_TYPE", getProductType,
                  {"@product_cd", "@ref_group_cd", {"@language_id", Arg::Integer, 1}}, engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
