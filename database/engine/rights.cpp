/*
 * Answers which right a procedure asks of its caller and helps spell menu item names. The lists of
 * items build the shared rights, each row of kTable pairs a procedure name with a copy of one of
 * them, and table() turns those rows into a case-blind map the first time it is needed. of() and
 * names() both read that map, so they cannot disagree about which procedures are known. Nothing
 * here decides about a caller: a lookup hands back the right, and weighing it against the session
 * is left to whoever asked. The menu item list stands apart from the map and serves menuItems()
 * and nearestMenuItem(). All of it is constant once built, so there is no state to reset between
 * calls.
 */
#include "database/engine/rights.h"

#include "database/engine/case_blind.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace koru::engine::rights {

namespace {

// One row of kTable as it is written in the source. It exists only to fill the map in table();
// lookups never scan these rows. The name is a bare pointer to a string literal, so a row costs no
// string allocation until the map is built.
struct Entry {
    const char* procedure;
    // A copy of one of the named rights below, not a reference to it. The constant a row uses must
    // therefore be initialised before kTable is, which the order of definitions in this file
    // ensures.
    Right right;
};

// The work of a policy in work (a WIP): whichever transaction the user may run.
const QStringList kWipWork{QStringLiteral("NewBusiness"),   QStringLiteral("QuickQuote"),
                           QStringLiteral("Endorsement"),   QStringLiteral("Renewal"),
                           QStringLiteral("Cancellation"),  QStringLiteral("Reinstatement"),
                           QStringLiteral("Resume"),        QStringLiteral("CancelRewrite"),
                           QStringLiteral("MTCOP")};
// A list of one item, kept apart because it is used twice over: alone in the client right and
// joined with + into the wider ones. These lists must stay above the rights built from them.
// Constants of one source file are initialised from top to bottom, so a right defined above its
// list would copy a list that is not constructed yet.
const QStringList kClientWork{QStringLiteral("CreateClient")};
// Shared in the same way by producer, clientOrProducer and anyKeeping, so a change to this list
// widens or narrows all three together.
const QStringList kProducerWork{QStringLiteral("CreateProducer")};


// The first three rights carry an empty item list, because only Need::Item goes by menu items.
// This one is given to procedures of the shell and texts sections, such as reading the date
// format, the languages and the menu items, or SP_PASSWORD. Other procedures of the shell section,
// for example koru_cr_tuserid_list, ask for office instead, so the section a row stands in does
// not settle its right.
const Right anyone{Need::Anyone, {}};
// The usual right of a procedure that looks up or lists data. It names no menu item, so it draws
// no line between users of the office. A procedure that should be kept to some of them needs one
// of the Need::Item rights further down.
const Right office{Need::Office, {}};
// Given to the steps that background work goes through: the claim, run and failed procedures of
// binding and preparing, the koru_ml_print_ steps and koru_ml_prepare_template. koru_rate_wip
// stands beside them in the jobs section but takes wip, so users who work on a policy can call it
// themselves.
const Right admin{Need::Administrator, {}};
// The items of a list are alternatives, in the way ProcContext::holds reads a list: one of them is
// enough. A group that holds only "Renewal" therefore meets this right for every procedure marked
// wip, including those that serve quotes or endorsements. Where one particular transaction must be
// required, use a right with a single item, as cancellation does.
const Right wip{Need::Item, kWipWork};
// Covers the writes of the clients section. The searches and selects of the same section take
// office, so a user without "CreateClient" can still look a client up.
const Right client{Need::Item, kClientWork};
// Covers writes that concern producers alone, such as cl_cr_update_producer. Procedures in the
// producers section that also keep client data, for example cl_chl_save_address, take
// clientOrProducer. Marking one of those with this right would shut out users who hold only
// "CreateClient".
const Right producer{Need::Item, kProducerWork};
// Addresses and contacts are kept the same way for clients and producers.
const Right clientOrProducer{Need::Item, kClientWork + kProducerWork};
// Used by the two tprodcom writes, cl_cr_tprodcom_prd and cl_cr_tprodcom_pru. Reading the same
// links through cl_cr_tprodcom_prs takes only office. "CreateProducer" is not in the list, so
// holding it does not meet this right.
const Right productLink{Need::Item, {QStringLiteral("ProducerProductLink")}};
// Numbers and remarks serve policies, clients and producers alike.
const Right anyKeeping{Need::Item, kWipWork + kClientWork + kProducerWork};
// The process status deletes requests; the print queue takes documents of issued policies.
const Right wipOrProcessing{Need::Item, kWipWork + QStringList{QStringLiteral("DataProcessing")}};
// Ten alternatives: the nine of kWipWork and "Print/Export". A group that only prints can thus run
// the print queue and stored document procedures, while it still fails the plain wip right.
// koru_ml_select_clause_text_row stands among those rows but takes wip, so the extra item does not
// reach it.
const Right wipOrPrint{Need::Item, kWipWork + QStringList{QStringLiteral("Print/Export")}};
// Narrower than wip on purpose of its single row, cl_cr_twrkgrid_cancel_upd. "Cancellation" is
// also one of the kWipWork items, so whoever meets this right meets wip as well, but a group with
// only "Endorsement" meets wip and not this one.
const Right cancellation{Need::Item, {QStringLiteral("Cancellation")}};
// For looking at and keeping the number ranges themselves: the select, update and delete of
// tpolrnge, so even the select needs the item here. cl_chn_tpolrnge_prs works under wip instead,
// which lets a user at work on a policy call it without holding "PolicyRangeDefinition". Judge a
// row by what its procedure does, not by how its name ends.
const Right rangeDefinition{Need::Item, {QStringLiteral("PolicyRangeDefinition")}};
// Covers the whole reports and renewal_letters sections, reads included. This differs from most of
// the table, where a read takes office: here even listing the reports or the printer names needs
// the item.
const Right generalReport{Need::Item, {QStringLiteral("GeneralReport")}};
// A mid-term change of producer: the maintenance's own writes.
const Right policyMaint{Need::Item, {QStringLiteral("MTCOP")}};
// For the three writes on cover-note books and notes. The selects in the same section take office.
// "CoverNoteMaintenance" also appears in wipPrintOrCoverNotes below, so that a group with this
// item alone can still put a book's print in the queue through cl_cr_InsertTprintQueue.
const Right coverNotes{Need::Item, {QStringLiteral("CoverNoteMaintenance")}};
// A new cover-note book queues its print as the policy documents do.
const Right wipPrintOrCoverNotes{Need::Item, kWipWork + QStringList{QStringLiteral("Print/Export"),
                                                                    QStringLiteral("CoverNoteMaintenance")}};

// Reads of the office's own data need only a profile here; every write needs the right its screen
// checks before it calls. The server's own work (the binds) is an administrator's; so is the
// upkeep of the texts, which its procedures refuse in their own words.
const QStringList kMenuItems{
    QStringLiteral("ADMIN"),          QStringLiteral("CancelRewrite"),
    QStringLiteral("Cancellation"),   QStringLiteral("CashManagement"),
    QStringLiteral("ConvertQuote"),   QStringLiteral("CoverNoteMaintenance"),
    QStringLiteral("CreateClient"),   QStringLiteral("CreateProdLimit"),
    QStringLiteral("CreateProdsub"),  QStringLiteral("CreateProducer"),
    QStringLiteral("DBA"),            QStringLiteral("DPRequestDelete"),
    QStringLiteral("DataProcessing"), QStringLiteral("Durl"),
    QStringLiteral("Endorsement"),    QStringLiteral("Enquiry"),
    QStringLiteral("GeneralReport"),  QStringLiteral("ImportBankCertificates"),
    QStringLiteral("Issue Expired Policy"), QStringLiteral("MTCOP"),
    QStringLiteral("ManualEndtCnt"),  QStringLiteral("MarineCertificates"),
    QStringLiteral("NewBusiness"),    QStringLiteral("OverrideHazardGrade"),
    QStringLiteral("PolicyNoOvwerride"), QStringLiteral("PolicyRangeDefinition"),
    QStringLiteral("Print/Export"),   QStringLiteral("ProducerProductLink"),
    QStringLiteral("QueryAdhoc"),     QStringLiteral("QuickQuote"),
    QStringLiteral("Reinstatement"),  QStringLiteral("Renewal"),
    QStringLiteral("RenewalReview"),  QStringLiteral("Resume"),
    QStringLiteral("TransType"),      QStringLiteral("Trimo"),
    QStringLiteral("ViewAllPolicy"),  QStringLiteral("ViewBindSuccess"),
    QStringLiteral("ViewClient"),     QStringLiteral("ViewProdLimit"),
    QStringLiteral("ViewProdsub"),    QStringLiteral("ViewProducer"),
};

// Letters to change, add or drop to make one name of the other, case aside.
int distance(const QString& a, const QString& b) {
    // Both texts are lowered once, before any length is taken, so the loops and the row below all
    // go by the lowered sizes. Case differences then cost nothing: "dba" and "DBA" are at distance
    // 0.
    const QString x = a.toLower(), y = b.toLower();
    // A single row stands in for the full table of the edit distance. After round i, row[j] holds
    // the cost of turning the first i letters of x into the first j letters of y. The extra cell
    // at index 0 is for the empty start of y, so the row is never empty, and row[0] and row.back()
    // are valid even when y is.
    std::vector<int> row(size_t(y.size()) + 1);
    // Before any letter of x is read, reaching the first j letters of y takes j additions. For y =
    // "db" the row starts as 0, 1, 2. If x is empty the loops below do not run and the result is
    // the length of y.
    for (size_t j = 0; j < row.size(); ++j) row[j] = int(j);
    // Traced for "DBA" against "DB": the row goes from 0 1 2 to 1 0 1 after "d", to 2 1 0 after
    // "b" and to 3 2 1 after "a". The last cell gives 1, the one letter to drop. Two swapped
    // letters count as two changes, so "DAB" is at distance 2 from "DBA".
    for (qsizetype i = 1; i <= x.size(); ++i) {
        // Keeps the cell up and to the left of the one being worked out. It must be saved before
        // row[0] is overwritten on the next line, or the first column would compare against the
        // new round instead of the previous one.
        int diagonal = row[0];
        // Turning i letters into none takes i removals. This is also what gives the right answer
        // for an empty y: the inner loop has nothing to do and row[0] ends as the length of x.
        row[0] = int(i);
        for (qsizetype j = 1; j <= y.size(); ++j) {
            // Still the previous round's value at this point. It is needed twice, in the minimum
            // below and as the next cell's diagonal, so it has to be read before the cell is
            // replaced.
            const int above = row[size_t(j)];
            // The three choices in order: drop the letter of x, add the letter of y, or go on from
            // the diagonal, which is free when the two letters match and costs 1 when one is
            // changed into the other. row[j - 1] already belongs to this round, while above and
            // diagonal belong to the one before, and the sum holds only with that mix.
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            // Hands the old value of this cell on as the diagonal of the next. Taking row[j] here
            // instead would pass on the value just written.
            diagonal = above;
        }
    }
    // The last cell covers both texts in full. The measure is the same whichever text comes first,
    // so callers need not mind the order of the arguments.
    return row.back();
}

// The section comments group rows for the reader only; the code does not see them, and the order
// of rows has no effect as long as each name appears once. Names may be written in any case, but
// without blanks around them, since of() trims the name it is asked for and not the names kept
// here. A procedure without a row has no right at all: of() answers null for it, which is
// different from anyone. A new procedure therefore needs its row here along with its registration.
const Entry kTable[] = {
    // addlinterests
    {"CL_CHN_ENQ_TADDINT_PRS", office},
    {"CL_CHN_TADDINTW_PRS", office},
    {"cl_chn_taddintw_priud", wip},
    // additional_info
    {"cl_chn_addl_insured_prs", office},
    {"cl_chn_addl_insured_pru", wip},
    // cancellation
    {"cl_cr_chk_prod_change", office},
    {"cl_cr_get_tpolstenw_prs", office},
    {"cl_cr_select_cancel_resn_cd", office},
    {"cl_cr_twrkgrid_cancel_upd", cancellation},
    // charges
    {"CL_CHN_POPULATE_INSTALLMENTW", office},
    {"CL_CHN_SELECT_INSTALLMENT", office},
    {"CL_CHN_SELECT_INSTALLMENTW", office},
    {"CL_CHN_TCHARGE_PRS", office},
    {"cl_cr_charge_Details", office},
    {"CL_CHN_DELETE_INSTALLMENTW", wip},
    {"CL_CHN_INSERT_INSTALLMENTW", wip},
    {"CL_CHN_TPOLCHGW_DEL", wip},
    {"CL_CHN_TPOLCHGW_PRI", wip},
    {"cl_cr_calc_charges", wip},
    {"cl_cr_update_charges", wip},
    // clients
    {"cl_chl_tclient_rut_prs", office},
    {"CL_CHN_CLIENT_NAME_SEARCH", office},
    {"CL_CHN_PROSPECT_ID_SEARCH", office},
    {"CL_CHN_PROSPECT_SEARCH", office},
    {"CL_CHN_SELECT_CLIENT", office},
    {"CL_CHN_SELECT_CLIENT_OTH_ADDRS", office},
    {"CL_CHN_SELECT_PHONE", office},
    {"CL_CHN_SELECT_PROSPECT", office},
    {"CL_CHN_SELECT_TCONTACT", office},
    {"cl_cr_client_current_nm_prs", office},
    {"cl_cr_client_id_search", office},
    {"cl_cr_client_sub_name_search", office},
    {"cl_cr_enq_book_name", office},
    {"cl_cr_org_nm_history_prs", office},
    {"cl_cr_select_client", office},
    {"cl_cr_tlink_prs", office},
    {"koru_cr_tclntinf_prs", office},
    {"lad_tphone_EMail_prs", office},
    {"CL_CHN_DELETE_ADDRESSES", client},
    {"CL_CHN_DELETE_TCONTACT", client},
    {"CL_CHN_INSERT_CLIENT", client},
    {"CL_CHN_INSERT_TADDRS", client},
    {"CL_CHN_INSERT_TCONTACT", client},
    {"CL_CHN_UPDATE_CLIENT", client},
    {"CL_CHN_UPDATE_TCONTACT", client},
    {"cl_cr_tlink_prd", client},
    {"cl_cr_tlink_pri", client},
    {"koru_cr_tclntinf_pru", client},
    {"lad_tphone_EMail_pru", client},
    // clntsvr
    {"cl_chn_Getnext_endors_no", office},
    {"cl_cr_chk_tclntsvr_status", office},
    {"cl_cr_sel_least_inst_no", office},
    {"cl_cr_tclntsvr_failed_prs", office},
    {"cl_cr_tclntsvr_prs", office},
    {"cl_cr_tpolkeyw_wip_chk", office},
    {"cl_cr_tpolkeyw_wip_prs", office},
    {"cl_cr_populate_endrs", wip},
    {"cl_cr_set_polkey_rectype", wip},
    {"cl_cr_tclntsvr_pri", wip},
    {"koru_cr_update_polriflag", wip},
    {"cl_cr_tclntsvr_prd", wipOrProcessing},
    {"cl_cr_InsertTprintQueue", wipPrintOrCoverNotes},
    // currency
    {"koru_cr_currency_rate_prs", office},
    // documents
    {"cl_chn_doc_all_tmansendt_prs", office},
    {"cl_chn_doc_all_tmansendtw_prs", office},
    {"cl_chn_doc_populate_docgrid", office},
    {"cl_chn_doc_populate_docgrid_w", office},
    {"koru_gr_chk_triprmtr", office},
    {"koru_gr_latest_job_no", office},
    {"koru_ml_dec_page_header", office},
    {"koru_ml_dec_page_locations", office},
    {"koru_gr_rectype_prs", office},
    {"koru_gr_tproddoc_prs", office},
    {"Cl_chn_doc_All_tpolprtq_prd", wipOrPrint},
    {"Cl_chn_doc_All_trecpt_cl_prd", wipOrPrint},
    {"cl_chn_doc_all_tprint_priu", wipOrPrint},
    {"cl_chn_doc_all_trecipient_pri", wipOrPrint},
    {"cl_chn_doc_tobeadvised", wip},
    {"koru_gr_tcontrol_priu", wipOrPrint},
    {"koru_gr_tprintreq_pri", wipOrPrint},
    // entities
    {"cl_cr_entity_tpollocw_prs", office},
    {"cl_cr_tpolloc_enq_entity", office},
    {"cl_cr_entity_tpollocw_pri", wip},
    // geninfo
    {"cl_chn_check_status", office},
    {"CL_CHN_ENQUIRY_GINFO_PRS", office},
    {"CL_CHN_GENINFO_PRS", office},
    {"CL_CHN_MIDTERM_ENQ_M2W", office},
    {"cl_cr_Pol_Renewed_prs", office},
    {"cl_cr_sel_rectyp_pol_chngdt", office},
    {"cl_cr_tpolicyw_exists_prs", office},
    {"cl_cr_wipname", office},
    {"CL_CHN_MIDTERM_M2W", wip},
    {"CL_CHN_TMASTERPOLW_PRI", wip},
    {"CL_CHN_UPD_COPIED_POLICY", wip},
    {"CL_CHN_UPD_RENL_PROP_CLOSE_DTS", wip},
    {"cl_chn_update_master_pol_fg", wip},
    {"cl_chn_w2w_main", wip},
    {"cl_cr_tmultnatw_upd_end_act_cd", wip},
    {"cl_cr_update_pol_status_cd", wip},
    // geninfo commission
    {"cl_chl_Get_Prdr_Particip", office},
    {"cl_chn_commiss_prs1", office},
    {"CL_CHN_GET_TPOLCOMMW_BC", office},
    {"cl_cr_comm_enq_prs", office},
    {"cl_cr_prod_sub_comm_calc", office},
    {"koru_cr_rounding_amt", office},
    {"cl_cr_tpolcommw_pru", wip},
    // geninfo commit
    {"CL_CHN_IS_CRMINFO_EXISTS", office},
    {"CL_CHN_DEL_TPOLCOMMW_BC", wip},
    {"CL_CHN_INS_TPOLCOMMW_BC", wip},
    {"CL_CHN_PRODUCER_DEL", wip},
    {"CL_CHN_PRODUCER_PRI", wip},
    {"CL_CHN_TMASTERPOLW_PRD", wip},
    {"cl_cr_delete_tpolcommw", wip},
    {"cl_cr_durl_update_master", wip},
    {"cl_cr_tpAvschdW_renewal_delete", wip},
    {"cl_cr_upd_twrk_elements", wip},
    {"cl_cr_update_uw_cd", wip},
    // geninfo dates
    {"cl_cr_tprdtrul_prs", office},
    // geninfo master
    {"cl_chn_check_master_policy", office},
    {"cl_cr_get_edsn", office},
    {"cl_cr_twrkgrid_countw_prs", office},
    // geninfo menus
    {"cl_cr_End_Count_prs", office},
    {"cl_cr_select_locno", office},
    {"cl_cr_select_uw_user", office},
    {"cl_cr_tpolcomm_pol_row", office},
    {"cl_cr_tpolchgw_taxrate_pri", wip},
    // geninfo producers
    {"CL_CHN_GET_SALES_SUPERVISOR", office},
    {"CL_CHN_GET_SALESCAMPPROD", office},
    {"CL_CHN_POL_SALES_CAMP", office},
    {"CL_CHN_POL_SUPERVISOR_COMM", office},
    // geninfo record
    {"CL_CHN_GET_PRODUCT_TYPE", office},
    {"CL_CHN_GENINFO_PRI", wip},
    // geninfo renewal
    {"cl_cr_install_date_newfet", office},
    {"cl_cr_tprnw_pru", wip},
    // geninfo save
    {"CL_CHN_ENDT_COUNT_ENQ", office},
    {"CL_CHN_ENDT_COUNT_PRS", office},
    {"CL_CHN_PREVCLAIM_PRS", office},
    {"CL_CHN_INSERT_ENDT_COUNT", wip},
    {"CL_CHN_PREVCLAIM_DEL", wip},
    {"CL_CHN_PREVCLAIM_PRI", wip},
    {"CL_CHN_PREVCLAIM_UPD", wip},
    {"cl_chn_tpolprdrw_endact_pru", wip},
    // geninfo validate
    {"CL_CHN_CHECK_MPPRODUCER", office},
    {"CL_CHN_CHECK_MPPRODUCT", office},
    {"CL_CHN_GET_XQ5BPOLICY", office},
    {"cl_cr_check_wip_master_policy", office},
    {"cl_cr_tmultnatw_prs", office},
    // instalments
    {"cl_cr_enquiry_pol_install", office},
    {"cl_cr_get_inst_charge_mode", office},
    {"cl_cr_pol_install_prs", office},
    {"cl_cr_pol_install_renew", office},
    {"cl_cr_inst_charge_mode_pru", wip},
    {"cl_cr_pol_install_prd", wip},
    {"cl_cr_pol_install_pri", wip},
    // jobs
    {"koru_rate_wip", wip},
    {"koru_bind_claim", admin},
    {"koru_bind_failed", admin},
    {"koru_bind_wip", admin},
    {"koru_prepare_claim", admin},
    {"koru_prepare_failed", admin},
    {"koru_prepare_wip", admin},
    // labels
    {"cl_chn_label_translate", office},
    {"cl_cr_get_label", office},
    {"cl_cr_get_message", office},
    {"cl_cr_update_labels", office},
    {"cl_cr_update_messages", office},
    // lnofbusi
    {"cl_chn_sect_tpcasltyw_pri", wip},
    {"cl_chn_sect_tpprptyw_pri", wip},
    {"cl_cr_allfinance_prd", wip},
    {"cl_cr_boil_twrkgrid_prd", wip},
    {"cl_cr_boil_twrkgrid_pri", wip},
    {"cl_cr_boil_twrkgrid_undel", wip},
    {"cl_cr_mr_twrkgrid_prd", wip},
    {"cl_cr_mr_twrkgrid_pri", wip},
    {"cl_cr_mr_twrkgrid_undel", wip},
    {"cl_cr_ss_twrkgrid_prd", wip},
    {"cl_cr_ss_twrkgrid_pri", wip},
    {"cl_cr_ss_twrkgrid_undel", wip},
    {"cl_cr_taddinsdw_priud", wip},
    {"cl_cr_tcovextnw_prd", wip},
    {"cl_cr_tcovextnw_pru", wip},
    {"cl_cr_tcovextnw_undel", wip},
    {"cl_cr_tflcrimw_prd", wip},
    {"cl_cr_tflcrimw_pri", wip},
    {"cl_cr_tflcrimw_undel", wip},
    {"cl_cr_tflliabw_pri", wip},
    {"cl_cr_tflliabw_undel", wip},
    {"cl_cr_tMarComm_grid_del", wip},
    {"cl_cr_tpacchltw_prd", wip},
    {"cl_cr_tpacchltw_pru", wip},
    {"cl_cr_tpaldsw_prd", wip},
    {"cl_cr_tpaldsw_undel", wip},
    {"cl_cr_tpautow_prd", wip},
    {"cl_cr_tpautow_pri", wip},
    {"cl_cr_tpautow_undel", wip},
    {"cl_cr_tpAvSchdW_grid_del", wip},
    {"cl_cr_tpAvSchdW_grid_undel", wip},
    {"cl_cr_tpbldoccw_prd", wip},
    {"cl_cr_tpbldoccw_undel", wip},
    {"cl_cr_tpcasltyw_prd", wip},
    {"cl_cr_tpcasltyw_undel", wip},
    {"cl_cr_TPEILSURVW_grid_del", wip},
    {"cl_cr_TPEILSURVW_grid_undel", wip},
    {"cl_cr_tpEntDetW_grid_del", wip},
    {"cl_cr_tpEntDetW_grid_undel", wip},
    {"cl_cr_tpMarCommW_grid_undel", wip},
    {"cl_cr_tpmoneyw_prd", wip},
    {"cl_cr_tpmoneyw_undel", wip},
    {"cl_cr_tppersnlw_pri", wip},
    {"cl_cr_tpprptyw_prd", wip},
    {"cl_cr_tpprptyw_undel", wip},
    {"cl_cr_tpsignw_prd", wip},
    {"cl_cr_tpsignw_undel", wip},
    {"cl_cr_tptrnsit_prd", wip},
    {"cl_cr_tptrnsit_undel", wip},
    {"cl_cr_trisklocw_pri", wip},
    {"cl_cr_twrkgrid_prundel", wip},
    // location lookups
    {"cl_cr_select_blockno", office},
    {"cl_cr_select_siccode", office},
    {"cl_cr_select_subsiccode", office},
    {"cl_cr_select_zipcode", office},
    {"cl_cr_tblkaddr_prs", office},
    // locations
    {"CL_CHN_GET_UPDATED_KEYLOCATION", office},
    {"CL_CHN_KEY_LOC_ENQ", office},
    {"CL_CHN_LOC_OCC_PRS", office},
    {"CL_CHN_TLOCATE_ENQ_PRS", office},
    {"CL_CHN_TLOCATEW_PRS", office},
    {"cl_cr_taddrs_addmail_enq_prs", office},
    {"cl_cr_taddrs_mail_prs", office},
    {"lad_TPolloc_LAD_prs", office},
    {"lad_TPollocw_LAD_prs", office},
    {"CL_CHN_ENGR_SURVEY_DEL", wip},
    {"CL_CHN_TLOCATEW_ADDR_PRU", wip},
    {"CL_CHN_TLOCATEW_PRI", wip},
    {"cl_chn_tpsurveyw_locnger_pri", wip},
    {"cl_cr_tlocatew_prd", wip},
    {"lad_TPollocw_LAD_prd", wip},
    {"lad_TPollocw_LAD_pru", wip},
    // numbering
    {"cl_chl_selectwip_tcertificate", office},
    {"cl_chl_tpolicy_cert_prs", office},
    {"cl_chl_tpolicy_prs", office},
    {"CL_CHN_GET_MPCERTNO", office},
    {"cl_chn_select_branch_code", office},
    {"cl_cr_select_spidnum", office},
    {"cl_chl_insert_tcertificate_chl", wip},
    {"cl_chl_tpolicy_cert_next", wip},
    {"cl_chn_tpolrnge_prs", wip},
    {"cl_cr_select_newnumber", anyKeeping},
    {"cl_cr_select_tpolrnge", rangeDefinition},
    {"cl_cr_update_tpolrnge", rangeDefinition},
    {"cl_cr_delete_tpolrnge", rangeDefinition},
    // ospbroker
    {"koru_osp_next_object_no", office},
    // policy
    {"cl_cr_chk_cancelled_policy", office},
    {"cl_cr_clientpolicyDB_prs", office},
    {"cl_cr_free_wip", wip},
    {"cl_cr_tpolkeyw_rnlfg_pru", wip},
    // policy details
    {"CL_CHN_BANK_ACCOUNT_PRS", office},
    {"CL_CHN_BANK_DETAILS_PRS", office},
    {"CL_CHN_GET_USER_RESTRICT_DATA", office},
    {"cl_chn_poldets_prs", office},
    {"CL_CHN_SELECT_IBI", office},
    {"CL_CHN_SELECT_SUBMISSION_NO", office},
    {"cl_chn_select_tbank", office},
    {"cl_cr_get_annl_renewal_fg", office},
    {"cl_cr_select_dec_enq", office},
    {"cl_cr_select_dept_tuserid", office},
    {"cl_cr_tricodet_prs", office},
    {"CL_CHN_DELETE_IBI", wip},
    {"CL_CHN_UPDATE_IBI", wip},
    {"CL_CHN_DELETE_SUBMISSION_NO", wip},
    {"CL_CHN_UPDATE_SUBMISSION_NO", wip},
    // policyaddl
    {"koru_cr_timpcert_chl_inwork_pru", wip},
    {"koru_cr_tpolkeyw_endorsement_pru", wip},
    {"cl_chl_TImpCert_prs", office},
    {"cl_chl_tImpCert_Wip_prs", office},
    {"cl_cr_check_pol_maint_wip", office},
    {"cl_cr_tprnwrulw_enq_prs", office},
    {"cl_cr_tprnwrulw_prs", office},
    {"lad_TPolicy_LAD_prs", office},
    {"lad_TPolicyw_LAD_prs", office},
    {"lad_TTrigRef_LAD_prs", office},
    {"cl_chl_Insert_Prdr_Particip", wip},
    {"cl_chl_TImpCert_PremiumUpdate", wip},
    {"cl_cr_tprnwrulw_prd", wip},
    {"lad_TPolicyw_LAD_pru", wip},
    {"lad_TTrigRef_LAD_Approve", wip},
    {"lad_TTrigRef_LAD_prd", wip},
    {"lad_TTrigRef_LAD_Send", wip},
    // policylookup
    {"CL_CHN_GET_PRODSRC", office},
    {"cl_cr_get_line_of_business", office},
    {"cl_cr_get_lnofbusi_tbl", office},
    {"cl_cr_get_policy_loc_form", office},
    {"cl_cr_tproduct_prs", office},
    // policyno
    {"cl_ch_max_certno_chk", office},
    {"cl_chn_get_prior_polcert", office},
    {"cl_cr_can_rewr_pol_prs", office},
    {"cl_cr_policy_prefix_prs", office},
    {"cl_cr_policy_validation", office},
    {"cl_cr_validate_policy_no", office},
    {"CL_CHN_UPDATE_POLNO", wip},
    // premium
    {"CL_CHN_CALC_POL_SUMMARY", office},
    {"CL_CHN_ENQ_CALC_POL_SUMMARY", office},
    {"CL_CHN_ENQ_CALC_PREM_SUMMARY", office},
    {"CL_CHN_GET_TPOLCHG_TAX_EXEMP", office},
    {"CL_CHN_SELECT_APPLMODE", office},
    {"CL_CHN_SELECT_INSTALL_OPTION", office},
    {"CL_CHN_TWRKGRD_SELAMTS", office},
    {"cl_cr_enq_calc_prem_summary", office},
    {"CL_CR_get_trans_history", office},
    {"cl_cr_inst_sur_desc_fetch", office},
    {"CL_CR_instsur_polsum_enq_prs", office},
    {"CL_CR_instsur_polsum_prs", office},
    {"CL_CR_pol_chg_enq_prs", office},
    {"CL_CR_pol_chg_prs", office},
    {"cl_cr_prem_chg_desc_fetch", office},
    {"cl_cr_select_cancel_reason", office},
    {"cl_chn_select_cancel_reason", office},
    {"cl_cr_tendchgw_enquiry", office},
    {"cl_cr_tendchgw_prs", office},
    {"cl_cr_twrkgrd_selamts", office},
    {"CL_CHN_REBUILD_INSTALLMENTW", wip},
    {"CL_CHN_TPOLCHGW_UPD", wip},
    // producers
    {"chsp_0052select_taddr_rec", office},
    {"cl_chn_gr_producer_name_search", office},
    {"cl_chn_producer_code_search", office},
    {"cl_chn_select_producer", office},
    {"cl_cr_producer_seltax", office},
    {"cl_cr_SelectProducerRes", office},
    {"cl_cr_tprdrbio_prs", office},
    {"cl_cr_tprdrlnk_prs", office},
    {"cl_cr_tprodcom_prs", office},
    {"lad_select_tcontref", office},
    {"lad_select_tcontref_Phones", office},
    {"lad_TContref_LAD_prs", office},
    {"lad_tphonref_EMail_prs", office},
    {"cl_cr_tprdrbio_prd", producer},
    {"cl_cr_tprdrbio_priu", producer},
    {"cl_cr_tprdrlnk_prd", producer},
    {"cl_cr_tprdrlnk_pri", producer},
    {"cl_cr_update_producer", producer},
    {"cl_cr_UpdateProducerRes", producer},
    {"cl_cra_insert_producer", producer},
    {"lad_tphonref_EMail_pru", producer},
    {"cl_chl_save_address", clientOrProducer},
    {"cl_cr_delete_addresses", clientOrProducer},
    {"cl_cr_delete_tcontact", clientOrProducer},
    {"lad_delete_tcontref_Phones", clientOrProducer},
    {"lad_TContref_LAD_prd", clientOrProducer},
    {"lad_TContref_LAD_pru", clientOrProducer},
    {"lad_update_tcontref", clientOrProducer},
    {"cl_cr_tprodcom_prd", productLink},
    {"cl_cr_tprodcom_pru", productLink},
    // product
    {"cl_chn_get_product_info", office},
    {"CL_CHN_SELECT_SECTACCNT", office},
    {"cl_cr_get_coverages", office},
    {"cl_cr_get_multiline", office},
    {"cl_cr_get_prod_label", office},
    {"cl_cr_get_prod_link_info", office},
    {"cl_cr_get_risks", office},
    {"cl_cr_GetSections", office},
    {"cl_cr_tprd_blank_liab_prs", office},
    {"cl_cr_user_permission_prs", office},
    {"koru_cr_get_autho_limit", office},
    // productlist
    {"cl_chl_select_tproduct", office},
    {"cl_chl_select_tproduct_alt", office},
    {"CL_CHN_SELECT_PRODUCT_NAME", office},
    {"cl_cr_select_product", office},
    // property
    {"cl_chl_property_prs", office},
    {"cl_chl_tcovextn_enq_prs", office},
    {"CL_CHN_ENQ_PROPERTY_PRS", office},
    {"CL_CHN_GET_TPPRPTY_ADTNL_CHN", office},
    {"CL_CHN_GET_TPPRPTY_CHN", office},
    {"CL_CHN_PROPERTY_PRS", office},
    {"CL_CHN_SELECT_TSICCODES", office},
    {"CL_CHN_SELECT_TSICCODES_ENQ", office},
    {"cl_cr_enq_property_prs", office},
    {"cl_cr_enq_tpboilmc_prs", office},
    {"cl_cr_enq_tpprpty_prop_prs", office},
    {"cl_cr_enq_tpprpty_prs", office},
    {"cl_cr_property_prs", office},
    {"cl_cr_select_subsic_cd", office},
    {"cl_cr_select_tsiclocc", office},
    {"cl_cr_tblockno_prs", office},
    {"cl_cr_thprop_select_prs", office},
    {"cl_cr_tpboilmcw_prs", office},
    {"cl_cr_tpprpty_bi_enq_prs", office},
    {"cl_cr_tpprptyw_bi_prs", office},
    {"cl_cr_tpprptyw_prop_prs", office},
    {"cl_cr_tpprptyw_prs", office},
    {"cl_chl_tcovextnw_pru", wip},
    {"CL_CHN_DEL_TPPRPTYW_ADTNL_CHN", wip},
    {"CL_CHN_INS_TPPRPTYW_ADTNL_CHN", wip},
    {"CL_CHN_INSUPD_TPPRPTYW_CHN", wip},
    {"CL_CHN_PROPERTY_PRI", wip},
    {"CL_CHN_PROPERTY_PRU", wip},
    {"cl_cr_thproperty_pri", wip},
    {"cl_cr_tpboilmcw_pdbi_pri", wip},
    {"cl_cr_tpprptyw_bi_priu", wip},
    {"cl_cr_tpprptyw_pdbi_pri", wip},
    {"cl_cr_tpprptyw_prop_pri", wip},
    // property locations
    {"cl_cr_tlocate_enq_prs", office},
    {"cl_cr_tlocatew_prs", office},
    {"cl_cr_tlocatew_addr_pru", wip},
    {"cl_cr_tlocatew_pri", wip},
    // qqwip
    {"CL_CHN_SELECT_ALL_QQWIP", office},
    {"CL_CHN_SAVEQQADDFLDS", wip},
    // policy_search
    {"CL_CHN_SELECT_POLICY", office},
    {"CL_CHN_SELECT_CLIENT_PRODUCER", office},
    {"CL_CHN_SELECT_POLICY_CLIENT", office},
    {"CL_CHN_SELECT_POLICY_PRODUCER", office},
    {"cl_cr_polsel_policy", office},
    {"cl_cr_polsel_client_producer", office},
    {"cl_cr_polsel_policy_client", office},
    {"cl_cr_polsel_policy_producer", office},
    {"CL_CHN_SELECT_WIP", office},
    {"CL_CHN_SELECT_WIP_CLIENT_PROD", office},
    {"CL_CHN_SELECT_WIP_CLIENT", office},
    {"CL_CHN_SELECT_WIP_PRODUCER", office},
    {"CL_CHN_SELECT_ALL_WIP", office},
    {"cl_cr_fet_record_type", office},
    {"cl_cr_select_prem_type", office},
    {"cl_cr_select_eff_date", office},
    {"cl_cr_select_user", office},
    {"cl_chl_selectprod_tpolicy", office},
    {"cl_cr_get_policyw_eff_date", office},
    {"cl_cr_EndChngCd_prs", office},
    {"cl_cr_select_chassis_no", office},
    {"cl_cra_select_policy", office},
    // policy_select
    {"CL_CHN_ENSURE_POLSTAT_UPD", wip},
    {"cl_cr_Chk_Clm_Hist_prs", office},
    {"cl_cr_fetch_policy_dates", office},
    {"cl_cr_tpolkeyw_rectype_prs", office},
    {"cl_cr_tpolkeyw_polstatupd", wip},
    {"CL_CHN_UPDATE_WIP_POLKEYS", wip},
    // quotecmds
    {"CL_CHN_CNOTESUBMISSIONDTL_PRU", office},
    {"CL_CHN_QUOTESUBMISSIONDTL_PRU", office},
    {"cl_cr_cbc_check", office},
    {"cl_cr_get_lic_plate", office},
    {"cl_cr_GetPolChangeAutho", office},
    {"cl_cr_prod_res", office},
    {"cl_cr_SelectPolPayNo", office},
    {"koru_cr_select_polriflag", office},
    {"CL_CHN_CVRNOTE_VALPRD_PRIU", wip},
    {"CL_CHN_SAVE_VALIDITY_PERIOD", wip},
    {"CL_CHN_TQQADDFLDS_PRIU", wip},
    {"cl_chn_update_record_type_cd", wip},
    {"cl_cr_m2w_undo", wip},
    {"cl_cr_polstatus_pru", wip},
    {"cl_cr_tquotstatw_pri", wip},
    {"cl_cr_trptcntl_pri", wip},
    {"cl_cr_UpdatePolicyPaidFlag", wip},
    // quotes
    {"cl_cr_quotehis_prs", office},
    {"cl_chn_quote_main", wip},
    {"cl_cr_QUOTE_undo", wip},
    {"CL_CR_quote_validations", wip},
    {"cl_cr_quotehis_pri", wip},
    {"cl_cr_quotehis_pru", wip},
    // rating pipeline
    {"cl_chl_property_data_prepare", office},
    {"CL_CHN_CHECK_ICC_DATA", office},
    {"CL_CHN_CHK_EXPOSURE_DETAILS", office},
    {"CL_CHN_FINANCIAL_ENDT_CHK", office},
    {"CL_CHN_UPD_TWRKGRID_AFTER_RATE", office},
    {"cl_cr_adjfact_SEC07_pru", office},
    {"cl_cr_check_location_data", office},
    {"cl_cr_check_mmclass_dates", office},
    {"cl_cr_twrkgrid_flatprem_pru", office},
    {"cl_chl_ValidKeyLoc", wip},
    {"CL_CHN_UPD_TWRKGRID_B4_RATE", wip},
    {"CL_CHN_UPD_TWRKGRID_ENDORSE_SR", wip},
    {"cl_cr_extend_period", wip},
    // rating terms
    {"CL_CHN_GET_INDEMNITYPERIOD", office},
    {"CL_CHN_GET_INDEMNITYPERIODLIST", office},
    {"CL_CHN_IS_INDEMNITYPERIODPROD", office},
    {"CL_CHN_PROPERTY_DEDUCTIBLE_CHK", office},
    {"CL_CHN_INDEMNITYPERIOD_UPD", wip},
    {"cl_cr_taxcode_pru", wip},
    // terms
    {"CL_CHN_ENQUIRY_QOR_PCT", office},
    {"CL_CHN_GET_QOR_PCT", office},
    {"CL_CHN_TCOINSCO_NAME_PRS", office},
    {"CL_CHN_TPOLCOIN_COINENQ_PRS", office},
    {"CL_CHN_TPOLCOINW_GETCOIN_PRS", office},
    {"CL_CHN_TPOLCOIN_DEL", wip},
    {"CL_CHN_TPOLCOINW_CLEANUP_PRD", wip},
    {"CL_CHN_TPOLCOINW_COIN_PRI", wip},
    {"cl_cr_tpolcoinw_delcoin_prd", wip},
    {"cl_cr_tpolicyw_lead_code_pri", wip},
    // marine
    {"CL_CR_TPMARCGOW_PRS", office},
    {"CL_CR_ENQ_TPMARCGO_PRS", office},
    {"CL_CR_TPMARCGOW_PRI", wip},
    {"CL_CR_TPMARCVYW_PRS", office},
    {"CL_CR_TPMARCVY_ENQ_PRS", office},
    {"CL_CR_TPMARCVYW_PRD", wip},
    {"CL_CR_TPMARCVYW_PRI", wip},
    {"cl_cr_tcovextnw_prs", office},
    {"cl_cr_tcovextn_enq_prs", office},
    {"cl_cr_marine_taxpctcd", office},
    {"cl_cr_tpMarCommW_sel", office},
    {"cl_cr_tpMarCommW_upd", wip},
    {"cl_cr_tpMarCommW_del", wip},
    {"cl_CR_get_marine_cgo_comm", office},
    // reference
    {"chsp_0054CommunaSelect", office},
    {"chsp_0061RetrieveTState", office},
    {"chsp_0062RetrieveTCityTState", office},
    {"CL_CHN_CHECK_ICC_MANDATORY", office},
    {"CL_CHN_GET_ALL_ICC", office},
    {"CL_CHN_GET_DISTRICT_ZIPCODES", office},
    {"CL_CHN_GET_DISTRICTS", office},
    {"CL_CHN_GET_LOCAL_OCCUPANCY", office},
    {"CL_CHN_GET_SIC_SUBSIC", office},
    {"CL_CHN_GETCRESTA", office},
    {"CL_CHN_GETPROVINCES", office},
    {"CL_CHN_SELECT_CITY", office},
    {"CL_CHN_SELECT_TREFTAB", office},
    {"cl_cr_get_city_zipcodes", office},
    {"cl_cr_prop_select_prs", office},
    {"cl_cr_select_city", office},
    {"cl_cr_select_country", office},
    {"cl_cr_select_district", office},
    {"cl_cr_select_state", office},
    {"cl_cr_select_tcmbtab", office},
    {"cl_cr_select_treftab", office},
    {"cl_cr_SelectCity", office},
    {"cl_cr_SelectDistrict", office},
    {"cl_cr_SelectZip", office},
    {"cl_cr_selprop_treftab", office},
    {"cl_cr_validate_city", office},
    // remarks
    {"cl_cr_get_process_date", office},
    {"cl_cr_select_ttext", office},
    {"cl_cr_delete_remarks", anyKeeping},
    {"cl_cr_get_remarks_id", anyKeeping},
    {"cl_cr_insert_ttext_1", anyKeeping},
    {"cl_cr_save_remark", anyKeeping},
    {"cl_cr_Up_remarks_id", anyKeeping},
    {"cl_cr_update_ttext", anyKeeping},
    // savequote
    {"CL_CHN_CHECK_QUOTE_VALIDITY", office},
    {"cl_chn_find_master_policy", office},
    {"cl_cr_find_master_policy", office},
    {"CL_CHN_GET_PREVTRANS", office},
    {"CL_CHN_IS_CBU_POLTERM_1YR", office},
    {"CL_CHN_LOSTSUBMISSIONDTL_PRS", office},
    {"CL_CHN_EXPQUOTESCOVRNOTES_PRS", office},
    {"cl_cr_check_admin", office},
    {"cl_cr_check_policy_no", office},
    {"cl_cr_midterm_w2m", office},
    {"cl_cr_validate_endeffdt", office},
    {"CL_CHN_UPD_RECD_TYPE_CD", wip},
    {"cl_cr_tpolicy_NOB_pru", wip},
    {"cl_cr_upd_pol_status_cd_AC", wip},
    {"cl_cr_upd_recd_type_cd", wip},
    {"cl_cr_update_polno", wip},
    {"cl_cr_UpdatePolicyRisk", wip},
    // shell
    {"CL_CHN_CHECK_MENU_ITEM", anyone},
    {"CL_CHN_GET_MENU_ITEMS", anyone},
    {"CL_CHN_SYSTEM_MISC", anyone},
    {"cl_cr_get_all_languages", anyone},
    {"cl_cr_get_datefmt", anyone},
    {"cl_cr_system_misc", anyone},
    {"cl_cr_toffprof_prs", anyone},
    {"cl_cr_tuserid_prs", anyone},
    {"SP_PASSWORD", anyone},
    {"koru_cr_tuserid_suspend_pru", anyone},
    {"cl_cr_bind_record_type", office},
    {"cl_cr_get_policy_exp_date", office},
    {"cl_cr_useridfrm_select", office},
    {"cl_cr_useridfrm_updt", office},
    {"koru_cr_tuserid_list", office},
    {"koru_cr_user_groups_prs", office},
    // submission
    {"cl_cr_OrvaneLiablPrem_prs", office},
    {"cl_cr_select_ClientDnBNum", office},
    {"koru_submission_prs", office},
    {"cl_cr_update_Orvane", wip},
    {"koru_submission_pru", wip},
    // texts
    {"cl_cr_get_all_labels", anyone},
    {"cl_cr_get_all_messages", anyone},
    {"cl_cr_get_text_languages", anyone},
    {"cl_cr_tlanguage_prs", anyone},
    // worksheet
    {"cl_cr_get_coverage_form", office},
    {"cl_cr_Get_polstat", office},
    {"cl_cr_get_risk_form", office},
    {"cl_cr_get_section_form", office},
    {"cl_cr_twrkgrid_rateprem_prs", office},
    {"cl_cr_twrkgrid_rbreturn", office},
    {"CL_CHN_ADJFACT_PRD", wip},
    {"CL_CHN_ADJFACT_PRUNDEL", wip},
    {"CL_CHN_TLIABLIMITW_PRI", wip},
    {"CL_CHN_TWRKGRID_PRD", wip},
    {"CL_CHN_TWRKGRID_PRUNDEL", wip},
    {"cl_cr_adjfact_prd", wip},
    {"cl_cr_adjfact_unprd", wip},
    {"cl_cr_alldeduct_prd", wip},
    {"cl_cr_alldeduct_pru", wip},
    {"cl_cr_pl_twrkgrid_prd", wip},
    {"cl_cr_tpolstenw_prd", wip},
    // worksheet drill
    {"cl_cr_get_deflt_liabtype", office},
    {"cl_cr_tdeduct_prs", office},
    {"cl_cr_tliabamt_prs", office},
    // worksheet resume
    {"cl_chl_twrkgrid_resume_prs", office},
    {"CL_CHN_RET_TOTAL_LIABLIMIT", office},
    {"CL_CHN_TOTLIABAMT_UPD", office},
    {"CL_CHN_TPOLPRM_ENQUIRY_PRS", office},
    {"cl_cr_get_total_ins_amt", office},
    {"cl_cr_liab_limits_exist", office},
    {"cl_cr_min_prem_check", office},
    {"cl_cr_twrkgrid_baserate_prs", office},
    {"CL_CHN_PRDR_COMM_AMT", wip},
    // worksheet rows
    {"cl_ch_standard_endor_prs", office},
    {"cl_ch_template_cd_prs", office},
    {"cl_cr_template_cd_prs", office},
    {"cl_chl_Twrkgrid_prs", office},
    {"cl_cr_cov_lvl_endor_prs", office},
    {"cl_ch_tpolstenw_pri", wip},
    {"cl_cr_ttextdoc_pri", wip},
    {"cl_cra_tlocatew_addr_pru", wip},
    // worksheet save
    {"cl_cr_twrkgrid_ip_prs", office},
    {"CL_CHN_TWRKGRID_COVER_PRI", wip},
    {"cl_chn_twrkgrid_liab_pri", wip},
    {"CL_CHN_TWRKGRID_PRI", wip},
    {"CL_CHN_TWRKGRID_RATEPREM_PRU", wip},
    {"CL_CHN_UPD_TWRKGRID_CANCEL_ARP", wip},
    {"cl_cr_alldeduct_pri", wip},
    {"cl_cr_alldeduct_text_pri", wip},
    {"cl_cr_twrkgrid_addprem_pru", wip},
    {"cl_cr_twrkgrid_ded_pri", wip},
    {"cl_cr_twrkgrid_endprem_pru", wip},
    {"cl_cr_twrkgrid_return_prem_pru", wip},
    {"cl_cr_twrkgrid_ueep_ip_pru", wip},
    {"cl_cra_twrkgrid_policy_pri", wip},
    {"cl_cr_twrkgrid_version_pru", wip},
    // enquiry_search
    {"cl_chn_enq_policy_search", office},
    {"cl_chl_tuserid_prs", office},
    {"cl_chl_selectMLC_tproduct", office},
    // std_endorsements
    {"cl_ch_tpolstenw_prs", office},
    {"CL_CHN_ENQ_TPOLSTEN_PRS", office},
    {"cl_ch_enq_tpolsten_doc_id_prs", office},
    {"cl_cr_enq_tpolsten_prs", office},
    {"cl_ch_tpolstenw_doc_id_prs", office},
    {"cl_cr_mutially_excl_stdend", office},
    {"cl_chn_ri_attach_prs", office},
    {"cl_cr_tpolstenw_del", wip},
    {"cl_chn_ri_attach_pru", wip},
    // copy_location
    {"cl_cr_All_CopyCov_prs", office},
    {"cl_cr_All_twrkgrdCov_prs", office},
    {"cl_cr_All_CovChk_prs", office},
    {"cl_cr_all_covmax_prs", office},
    {"cl_cr_all_copycov_pri", wip},
    {"cl_cr_All_CovUpdate_Pru", wip},
    {"CL_CHN_CPY_LOCATION_PRI", wip},
    // print_docs
    {"koru_ml_get_sten_clause_txt_id", office},
    {"koru_ml_get_doc_datalength", office},
    {"koru_ml_get_doc_stored_time", office},
    {"cl_cr_ttextdoc_prs", office},
    {"koru_ml_check_tpoldoc", office},
    {"cl_cr_tpoldoc_prs", office},
    {"koru_gr_get_print_job_no", wipOrPrint},
    {"koru_ml_insert_tpoldoc", wipOrPrint},
    {"koru_ml_update_tpoldoc_null", wipOrPrint},
    {"koru_ml_select_poldoc_row", wipOrPrint},
    {"koru_ml_select_clause_text_row", wip},
    {"koru_ml_prepare_template", admin},
    // endorsement_changes
    {"cl_cra_endors_type", office},
    {"cl_chn_get_policy_end", office},
    {"CL_CHN_CHECK_PRORATE", office},
    {"CL_CR_get_polaudit_freq", office},
    {"CL_CHN_CHECK_CLAIMS_PRS", office},
    {"CL_CHN_MAST_UNDER_PROD_CHK", office},
    {"cl_chl_midterm_resume", office},
    {"CL_CHN_UPD_TWRKGRID_PRM", wip},
    {"cl_cr_tendchgw_prd", wip},
    {"cl_cr_tendchgw_pri", wip},
    // renewal_review
    {"CL_CHN_GET_POLICY_RENEW", office},
    {"cl_cr_get_policy_renew", office},
    // wip_of_policy
    {"CL_CHN_WIP_OF_POLICY_PRS", office},    // manuscripts
    {"cl_chn_doc_all_tmnsendtw_e_prs", office},
    {"cl_sea_get_mansends_no", wip},
    {"cl_chn_doc_all_tmansendtw_priu", wip},
    {"cl_sea_all_tmansendtw_prd", wip},
    // reports
    {"cl_cr_SelectTreports", generalReport},
    {"koru_confirm_control_prs", generalReport},
    {"rpt_production_register", generalReport},
    {"rpt_producer_portfolio", generalReport},
    {"rpt_retro_reinsurance", generalReport},
    // midterm
    {"cl_chl_midterm_load", policyMaint},
    {"cl_chl_midterm_change_prod", policyMaint},
    {"cl_chl_midterm_clerical_err", policyMaint},
    {"cl_chl_Get_MidTerm_Particip", office},
    {"cl_chl_get_midterm_info", office},
    // cover notes
    {"cl_cr_SelectTPrducer", office},
    {"cl_cr_SelectTcovrbooks", office},
    {"cl_cr_SelectCovrNotes", office},
    {"cl_cr_SelectCoverDetails", office},
    {"cl_cr_InsertTcovrbooks", coverNotes},
    {"cl_cr_InsertTCOVRNOTES", coverNotes},
    {"cl_cr_UpdateTcovrnotes", coverNotes},
    // print_worker
    {"koru_ml_print_claim", admin},
    {"koru_ml_print_copied", admin},
    {"koru_ml_print_done", admin},
    {"koru_ml_print_failed", admin},
    {"koru_gr_tpolprtq_job_pri", wipOrPrint},
    {"koru_ml_SelectDeferPrinting", office},
    // doc_printing
    {"cl_cr_update_tpoldoc", wipOrPrint},
    {"koru_cr_select_user", office},
    {"koru_ml_UpdateDeferPrinting", office},
    // renewal_letters
    {"koru_gr_rwlrem_pri", generalReport},
    {"koru_gr_tpolprtq_pri", generalReport},
    {"koru_gr_printername_prs", generalReport},
    {"koru_gr_rwlrem_queue_prs", generalReport},
    // master link
    {"cl_cr_get_copy_policy", office},
    {"cl_cr_get_link_dates", office},
    {"cl_cr_policy_exists", office},
    {"cl_cr_tmultnatw_pru", wip},
};

// Gives out the one map by reference, so the pointers that of() returns point into storage that
// lasts as long as the program. The first call must come after this file's constants are
// initialised, because the map copies kTable at that moment and is never filled again. Do not call
// it from the initialiser of a global in another source file, as the order between files is not
// fixed.
const std::unordered_map<QString, Right, CaseBlindHash, CaseBlindEqual>& table() {
    // A function-local static is initialised once, on the first call, and the language makes other
    // threads wait until that is done. Afterwards the map is const and is only read, so lookups
    // from several sessions need no lock.
    static const auto map = [] {
        std::unordered_map<QString, Right, CaseBlindHash, CaseBlindEqual> m;
        // The names are lowered here so that names() can list the keys as they are. emplace does
        // not replace a key that is already there: if two rows differ only in case, the earlier
        // one counts and the later one is dropped without a word. Check for an existing row before
        // adding one, or the new right may have no effect.
        for (const Entry& e : kTable) m.emplace(QString::fromLatin1(e.procedure).toLower(), e.right);
        return m;
    }();
    return map;
}

}  // namespace

// Null means that no row names the procedure; it must not be read as "no right needed", which is
// what a Right with Need::Anyone is for. The pointer stays valid for the whole run, because the
// map never changes after it is built. That is what allows the catalogue to find the right once at
// registration and keep the pointer in its entry.
const Right* of(const QString& procedure) {
    const auto& t = table();
    // The search goes by a view of the caller's text, trimmed at both ends, with the case-blind
    // hash and comparison accepting the view directly. No lowered or trimmed copy is made. "
    // CL_CR_TLINK_PRD " finds the key "cl_cr_tlink_prd" and so the client right.
    const auto it = t.find(QStringView(procedure).trimmed());
    return it == t.end() ? nullptr : &it->second;
}

// Lists every procedure that has a right, in the same form as Catalogue::names(): lower case and
// sorted. The two lists can be compared directly to find a registered procedure without a right,
// or a right whose procedure is not registered.
QStringList names() {
    QStringList out;
    for (const auto& [name, right] : table()) out << name;
    // The map yields its keys in no particular order, so without this step the result could differ
    // from one build or library to another. The plain sort is case-sensitive, which makes no
    // difference here as the keys are all lower case.
    out.sort();
    return out;
}

// Returns the constant list itself, not a copy. The spelling and case are those of the items as
// written above, unlike names(), which lowers what it returns.
const QStringList& menuItems() { return kMenuItems; }

// Suggests the menu item a mistyped name most likely stands for, in the list's own spelling.
// "CreateProdLimt" has 14 letters, so up to 14 / 4 = 3 edits are allowed; "CreateProdLimit" is 1
// away and is returned. A name that differs from an item only in case is at distance 0 and gives
// that item, so a result does not by itself show that the name was wrong.
QString nearestMenuItem(const QString& name) {
    // Stays null unless an item comes close enough. bestDistance starts one above the limit
    // because the test below is a strict "less than". For "DBB" the length gives 3 / 4 = 0, raised
    // to 1, so it starts at 2 and "DBA" at distance 1 is accepted, while "DAB" at distance 2 is
    // not. An empty name also starts at 2 and finds nothing, since the shortest item has three
    // letters.
    QString best;
    // A few letters off, as a slip of the keys: a quarter of the name at the most.
    int bestDistance = std::max<int>(1, int(name.size()) / 4) + 1;
    // Goes through the whole list even after an exact match, which is harmless: no later distance
    // can be below 0.
    for (const QString& item : kMenuItems)
        if (const int d = distance(name, item); d < bestDistance) {
            // Reached only when the item is strictly nearer than the best so far, so of two items
            // equally near the one that stands first in kMenuItems is kept. Reordering that list
            // can change the suggestion for such a name.
            best = item;
            // Must be lowered together with best. Otherwise a later item within the starting limit
            // would replace a nearer one found before it.
            bestDistance = d;
        }
    // A null string tells the caller that there is nothing to suggest, so test for an empty result
    // before putting it into a message.
    return best;
}

}  // namespace koru::engine::rights
