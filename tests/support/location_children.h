#pragma once
// What hangs from a location in work, one row in each table, and a count of what is left of it: the
// location record, its sub-zone, survey and additional interest, its worksheet rows (location and
// section), their standard endorsement and adjustment factor.

#include <QString>
#include <QStringList>

namespace koru::test {

struct LocationChildTable {
    const char* table;
    bool marked;  // kept marked deleted (the worksheet's restore material) rather than removed
};

inline constexpr LocationChildTable kLocationChildTables[] = {
    {"tlocatew", false}, {"tlocladw", false},  {"tpsurveyw", false}, {"taddintw", false},
    {"twrkgrid", true},  {"tpolstenw", true}, {"tadjfactw", true},
};

// Plain inserts of one row per table for the location (and its section 01, Material Damage, as row 1).
inline QStringList locationChildrenInserts(const QString& wip, const QString& iter, int loc) {
    const QString k = QStringLiteral("'%1', '%2', %3").arg(wip, iter).arg(loc);
    return {
        QStringLiteral("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, loc_nm, addr_line_1, "
                       "policy_iss_off_cd, loc_status_cd) VALUES (%1, 1, 'Plant %2', 'Plant %2', '001', 'N')")
            .arg(k)
            .arg(loc),
        QStringLiteral("INSERT INTO tlocladw (wip_no, wip_iteration_no, loc_no, policy_iss_off_cd, loc_sub_no, "
                       "field_key, field_type, field_value) VALUES (%1, '001', 1, 'CL-CRESTA-SUB-ZONE-CODE', '1', "
                       "'Z%2')")
            .arg(k)
            .arg(loc),
        QStringLiteral("INSERT INTO tpsurveyw (wip_no, wip_iteration_no, loc_no, survey_seq_no, surveyed_by) VALUES "
                       "(%1, 1, 'Zhang Wei')")
            .arg(k),
        QStringLiteral("INSERT INTO taddintw (wip_no, wip_iter_no, loc_no, addl_int_type_cd, addl_int_seq_no, "
                       "addl_int_nm) VALUES (%1, '01', 1, 'Bank of Shanghai')")
            .arg(k),
        QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, level_cd, "
                       "row_nm) VALUES (%1, 0, 0, 0, 0, 'L', 'Plant %2'), (%1, 1, 0, 0, 1, 'S', 'Material Damage')")
            .arg(k)
            .arg(loc),
        QStringLiteral("INSERT INTO tpolstenw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, stend_cd) "
                       "VALUES (%1, 1, 0, 0, 'E01')")
            .arg(k),
        QStringLiteral("INSERT INTO tadjfactw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, factor_cd, "
                       "factor_val) VALUES (%1, 1, 0, 0, 'CAT', 1.1)")
            .arg(k),
    };
}

// Rows of the location left in the table; for a marked table only the live ones (not marked deleted).
inline QString locationChildrenLeft(const LocationChildTable& t, const QString& wip, int loc) {
    return QStringLiteral("SELECT COUNT(*) FROM %1 WHERE wip_no = '%2' AND loc_no = %3%4")
        .arg(QLatin1String(t.table), wip)
        .arg(loc)
        .arg(t.marked ? QStringLiteral(" AND deleted_fg IS NULL") : QString());
}

// Rows of the location in the table, marked or not.
inline QString locationChildrenStored(const LocationChildTable& t, const QString& wip, int loc) {
    return QStringLiteral("SELECT COUNT(*) FROM %1 WHERE wip_no = '%2' AND loc_no = %3")
        .arg(QLatin1String(t.table), wip)
        .arg(loc);
}

}  // namespace koru::test
