// The documents of a policy in work on the demo office of each store: the print selection's grid
// by language, its manuscripts, the queue's requests and recipients with their refusals, the
// confirmation sheet, and what the older selection reads of documents, jobs and the bind.
#include "tests/database/procedures/procedures_fixture.h"

#include <QRegularExpression>

namespace koru::test {
namespace KORU_FILE_NS {

using DocumentProcedures = ProcedureTest;


// The language argument picks which codes column 8 returns, and the lists are compared in order,
// so a change in row order fails the test as surely as a missing document. The last argument turns
// on the attachment: with 'TRUE' the list for language 1 grows from three codes to four, PERI
// coming last. That case also writes the iteration as '01' where the others write '1', and both
// must find the same WIP.
TEST_P(DocumentProcedures, TheGridOffersTheProductsDocumentsOfTheLanguage) {
    const struct {
        const char* call;
        QStringList codes;
    } cases[] = {
        {"exec cl_chn_doc_populate_docgrid_w 'W900000036', '1', '0', 1, 'FALSE'", {"PEDC", "PESC", "PEWD"}},
        {"exec cl_chn_doc_populate_docgrid_w 'W900000036', '1', '0', 2, 'FALSE'", {"PCDC", "PCSC", "PCWD"}},
        // Both: the English ones, which the selection doubles.
        {"exec cl_chn_doc_populate_docgrid_w 'W900000036', '1', '0', 3, 'FALSE'", {"PEDC", "PESC", "PEWD"}},
        // With a reinsurance attachment its document too.
        {"exec cl_chn_doc_populate_docgrid_w 'W900000036', '01', '1', 1, 'TRUE'", {"PEDC", "PESC", "PEWD", "PERI"}},
        {"exec cl_chn_doc_populate_docgrid_w 'W000000000', '1', '0', 1, 'FALSE'", {}},
    };
    // The width of 11 columns is checked only where rows are expected, so the shape of an empty
    // answer is left open.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rs = firstResult(run(c.call));
        EXPECT_EQ(column(rs, 8), c.codes);
        if (!c.codes.isEmpty()) {
            EXPECT_EQ(rs.columns.size(), 11);
        }
    }
    const auto rs = firstResult(run("exec cl_chn_doc_populate_docgrid_w 'W900000036', '1', '0', 1, 'FALSE'"));
    // This assertion is fatal, so a shorter answer ends the test here instead of indexing past the
    // last row below.
    ASSERT_EQ(rs.rows.size(), 3);
    // Columns 0 to 7 are compared as text; the document code follows them in column 8.
    EXPECT_EQ(rs.rows[0].mid(0, 8), (QStringList{"Dec Page", "1", "1", "1", "0", "1", "0", "Y"}));
    EXPECT_EQ(rs.rows[2].value(7), "N");   // the wording's status box ticked
    EXPECT_EQ(rs.rows[2].value(10), "N");  // and its counts fixed
    // Languages 1 to 3 are accepted above, and 4 is the first value outside that range.
    EXPECT_EQ(firstError(run("exec cl_chn_doc_populate_docgrid_w 'W900000036', '1', '0', 4, 'FALSE'")), 21761);
}

// An issued policy is addressed by office, policy number, certificate, renewal certificate and
// endorsement instead of by WIP. The test writes its own tpolicy row, which links that key to a
// product; the grid and the manuscripts are then read through it.
TEST_P(DocumentProcedures, AnIssuedPolicysGridAndManuscriptsGoByItsKey) {
    ASSERT_TRUE(run("insert into tpolicy (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                    "wip_no, wip_iteration_no, product_cd) values ('001', 'PX00000001', 0, '000000', 1, 'W800000001', "
                    "'1', 'PRP01')")
                    .ok);
    // This form has no attachment argument, yet PCRI is in the list: language 2 gives four codes
    // here, where the WIP's grid gave three with 'FALSE'.
    EXPECT_EQ(column(firstResult(run("exec cl_chn_doc_populate_docgrid '001', 'PX00000001', 0, '000000', 1, 2")), 8),
              (QStringList{"PCDC", "PCSC", "PCWD", "PCRI"}));
    // Only the endorsement differs from the call before, 2 instead of 1, so the empty answer shows
    // that it is part of the key.
    EXPECT_TRUE(firstResult(run("exec cl_chn_doc_populate_docgrid '001', 'PX00000001', 0, '000000', 2, 2")).rows.isEmpty());

    // Both rows carry the same policy key but sit in different tables and under different WIPs.
    // Their titles and file names differ so that the reads below show which table answered.
    ASSERT_TRUE(run("insert into tmansendtw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, renewal_cert_no, "
                    "endorsement_no, mans_title_txt, mans_file_nm, userid_cd, wip_mode_fg) values ('W900000036', '1', "
                    "'001', 'PX00000001', '000000', 1, 'Special terms', 'CL17', 'demo', 'Y')\n"
                    "insert into tmansendt (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, renewal_cert_no, "
                    "endorsement_no, mans_title_txt, mans_file_nm) values ('W800000001', '1', '001', 'PX00000001', "
                    "'000000', 1, 'Issued terms', 'CL9')")
                    .ok);
    // The last argument decides how the first three are read. With 'Y' they are WIP, iteration and
    // endorsement, and '01' must match the row stored with '1'. With 'N', a few lines down, they
    // are policy number, renewal certificate and endorsement.
    auto rs = firstResult(run("exec cl_chn_doc_all_tmansendtw_prs 'W900000036', '01', 0, 'Y'"));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0].value(5).trimmed(), "Special terms");
    EXPECT_EQ(rs.rows[0].value(6).trimmed(), "CL17");
    EXPECT_EQ(firstResult(run("exec cl_chn_doc_all_tmansendtw_prs 'PX00000001', '000000', 1, 'N'")).rows.size(), 1);
    EXPECT_TRUE(firstResult(run("exec cl_chn_doc_all_tmansendtw_prs 'W900000037', '1', 0, 'Y'")).rows.isEmpty());
    rs = firstResult(run("exec cl_chn_doc_all_tmansendt_prs '001', 'PX00000001', 0, '000000', 1"));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0].value(5).trimmed(), "Issued terms");
}

// The steps build on each other: two requests and one recipient are accepted and stay, the
// refusals are measured against those counts, and the removal at the end works on the same rows.
TEST_P(DocumentProcedures, RequestsAndRecipientsAreQueuedAndRefusedWithoutWriting) {
    // The placeholders are, in order, document code, major line, document status and copy column.
    // The last one is unquoted because it is a number.
    const QString request = "exec cl_chn_doc_all_tprint_priu 'W900000036', '1', '001', 'PA00001001', 3, '000000', 0, 0, "
                            "'%1', '%2', '', '%3', '', 'demo', %4";
    // The code is sent in lower case on purpose; the stored row below must hold PEDC.
    auto rs = firstResult(run(request.arg("pedc", "13", "S", "2")));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0].value(0), "0");
    rs = firstResult(run(request.arg("PCDC", "05", "B", "7")));
    EXPECT_EQ(rs.rows.value(0).value(0), "0");
    rs = firstResult(run("exec cl_chn_doc_all_trecipient_pri 'W900000036', '1', '001', 'PA00001001', 3, '000000', 0, "
                         "'PEDC', '13', 'Original Copy', 2, 'demo'"));
    EXPECT_EQ(rs.rows.value(0).value(0), "0");
    auto stored = firstResult(run("select document_cd, policy_no, certificate_no, major_line_cd, doc_status_cd, "
                                  "copy_col_no, status_cd, completed_time from tpolprtq where wip_no = 'W900000036' "
                                  "order by job_no"));
    // The major line '05' sent with PCDC is not kept and reads back as NULL, while the '13' sent
    // with PEDC is. Both requests start in status Q with no completion time.
    EXPECT_EQ(stored.rows, (QVector<QStringList>{{"PEDC", "PA00001001", "3", "13", "S", "2", "Q", "NULL"},
                                                 {"PCDC", "PA00001001", "3", "NULL", "B", "7", "Q", "NULL"}}));
    // A renewal's notice: no document, copy column 0.
    rs = firstResult(run(request.arg("", "", "S", "0")));
    EXPECT_EQ(rs.rows.value(0).value(0), "0");
    // A blank code may be stored as an empty string or as null, so the query accepts either form.
    EXPECT_EQ(firstResult(run("select copy_col_no, doc_status_cd from tpolprtq where document_cd = '' or "
                              "document_cd is null"))
                  .rows,
              (QVector<QStringList>{{"0", "S"}}));
    // The notice is removed so that exactly two requests remain for the count after the refusals.
    ASSERT_TRUE(run("delete from tpolprtq where copy_col_no = 0").ok);
    stored = firstResult(run("select document_cd, certificate_no, major_line_cd, copy_desc, copy_cnt from trecpt_cl"));
    EXPECT_EQ(stored.rows, (QVector<QStringList>{{"PEDC", "3", "13", "Original Copy", "2"}}));

    // Each refusal answers its number and why in the row the screen reads, raises it as its message
    // with return status 1, and writes nothing.
    const struct {
        // The calls are held as QString because arg() builds them at run time; a plain pointer
        // into such a temporary would dangle. Copy column 0 and a blank document are valid only
        // together: PEDC with 0 is refused, and so is a blank code with 2, though the blank code
        // with 0 was queued above. The office is replaced with its quotes included, so the 001
        // inside the policy number stays as it is.
        QString call;
        const char* status;
    } refused[] = {
        {request.arg("XXXX", "", "S", "2"), "21762"},
        {request.arg("PEDC", "", "S", "8"), "21763"},
        {request.arg("PEDC", "", "S", "0"), "21763"},
        {request.arg("", "", "S", "2"), "21762"},
        {request.arg("PEDC", "", "Q", "2"), "21763"},
        {QString(request).replace("'001'", "'002'").arg("PEDC", "", "S", "2"), "21760"},
        {QString(request).replace("W900000036", "W000000000").arg("PEDC", "", "S", "2"), "21760"},
        {"exec cl_chn_doc_all_trecipient_pri 'W900000036', '1', '001', '', 0, '', 0, 'PEDC', '', 'Original Copy', 0, "
         "'demo'",
         "21763"},
        {"exec cl_chn_doc_all_trecipient_pri 'W900000036', '1', '001', '', 0, '', 0, 'NONE', '', 'File Copy', 1, 'demo'",
         "21762"},
    };
    // The same number must arrive twice, as text in column 0 of the row and as the number of the
    // first error. The message text must equal column 1 exactly, so a caller may read either one.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.call.toStdString());
        const auto o = run(r.call);
        rs = firstResult(o);
        ASSERT_EQ(rs.rows.size(), 1);
        EXPECT_EQ(rs.rows[0].value(0), r.status);
        EXPECT_FALSE(rs.rows[0].value(1).trimmed().isEmpty());
        EXPECT_EQ(QString::number(firstError(o)), r.status);
        ASSERT_FALSE(messages(o).isEmpty());
        EXPECT_EQ(messages(o).first().text, rs.rows[0].value(1));
        EXPECT_EQ(returnStatus(o), 1);
    }
    // These are the counts from before the loop, so no refused call left a row behind.
    EXPECT_EQ(value(run("select count(*) from tpolprtq")), "2");
    EXPECT_EQ(value(run("select count(*) from trecpt_cl")), "1");

    // Taking the WIP's requests back leaves what was printed.
    ASSERT_TRUE(run("update tpolprtq set status_cd = 'P' where document_cd = 'PCDC'").ok);
    // PEDC is still in status Q and goes, while PCDC was just set to P and stays. The recipients
    // are then removed with the iteration written '01', though they were added under '1'.
    ASSERT_TRUE(run("exec Cl_chn_doc_All_tpolprtq_prd 'W900000036', '1'").ok);
    ASSERT_TRUE(run("exec Cl_chn_doc_All_trecpt_cl_prd 'W900000036', '01'").ok);
    EXPECT_EQ(column(firstResult(run("select document_cd from tpolprtq")), 0), QStringList{"PCDC"});
    EXPECT_EQ(value(run("select count(*) from trecpt_cl")), "0");
    // A WIP that does not exist is an error here, not a removal of zero rows.
    EXPECT_EQ(firstError(run("exec Cl_chn_doc_All_tpolprtq_prd 'W000000000', '1'")), 21463);
}

// The flag is set and then cleared, '1' giving Y and '0' giving N, so that neither result can come
// from the value the demo row already had.
TEST_P(DocumentProcedures, AQuotesInceptionToBeAdvisedAndTheConfirmationSheet) {
    ASSERT_TRUE(run("exec cl_chn_doc_tobeadvised 'W900000036', '1', '1'").ok);
    EXPECT_EQ(value(run("select incept_tba_fg from tpolicyw where wip_no = 'W900000036'")), "Y");
    ASSERT_TRUE(run("exec cl_chn_doc_tobeadvised 'W900000036', '1', '0'").ok);
    EXPECT_EQ(value(run("select incept_tba_fg from tpolicyw where wip_no = 'W900000036'")), "N");

    EXPECT_EQ(value(run("exec koru_gr_rectype_prs '001', 'W900000036', '1'")), "New Business");
    // The WIP is the same and only the office differs, so a WIP is not found under another office.
    EXPECT_TRUE(firstResult(run("exec koru_gr_rectype_prs '002', 'W900000036', '1'")).rows.isEmpty());

    // Added, then edited in place: one row per policy transaction.
    ASSERT_TRUE(run("exec koru_gr_tcontrol_priu '001', 'PA00001001', 0, '000000', 0, 'New Business'").ok);
    // Both columns get values that the next call must overwrite: print_required goes from Y back
    // to N, and the last print user from 'someone' to the session's user in lower case.
    ASSERT_TRUE(run("update tcontrol set print_required = 'Y', last_print_user = 'someone'").ok);
    // The renewal certificate is blank here and '000000' in the first call. Both must lead to the
    // same row; if blank counted as a key of its own, tcontrol would hold two rows.
    ASSERT_TRUE(run("exec koru_gr_tcontrol_priu '001', 'PA00001001', 0, '', 0, 'Endorsement'").ok);
    const auto rs = firstResult(run("select renl_cert_no, trans_desc, print_required, last_print_user, time_stamp "
                                    "from tcontrol"));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0].mid(0, 4), (QStringList{"000000", "Endorsement", "N", tester().toLower()}));
    // The time changes with each run, so only its presence is checked.
    EXPECT_NE(rs.rows[0].value(4), "NULL");
    EXPECT_EQ(firstError(run("exec koru_gr_tcontrol_priu '001', '', 0, '000000', 0, 'New Business'")), 21765);
    EXPECT_EQ(value(run("select count(*) from tcontrol")), "1");
}

// These reads and the bind check share the demo WIP, but the print queue must hold just the one
// request made here, since the statements on tpolprtq below have no where clause.
TEST_P(DocumentProcedures, TheOlderSelectionsDocumentsJobsAndBindState) {
    auto rs = firstResult(run("exec koru_gr_tproddoc_prs 'W900000036', '1', '001'"));
    // This list takes no language argument and gives eight rows, where the grid calls above give
    // four at most.
    ASSERT_EQ(rs.rows.size(), 8);
    EXPECT_EQ(rs.rows[1], (QStringList{"Dec Page", "PEDC"}));
    EXPECT_TRUE(firstResult(run("exec koru_gr_tproddoc_prs 'W900000036', '1', '002'")).rows.isEmpty());

    // With no job queued for the document the answer is -1, not an empty result.
    EXPECT_EQ(value(run("exec koru_gr_latest_job_no 'PA00001001', 0, 'PESC'")), "-1");
    ASSERT_TRUE(run("exec koru_gr_tprintreq_pri '001', 'W900000036', '1', 'Policy Schedule', 'PESC'").ok);
    // The request was made by WIP and names no policy, while the job lookup goes by policy number,
    // so the number is filled in by hand before the lookup is repeated.
    ASSERT_TRUE(run("update tpolprtq set policy_no = 'PA00001001'").ok);
    const QString job = value(run("select job_no from tpolprtq"));
    // The code is given in lower case and must still find the job queued as PESC.
    EXPECT_EQ(value(run("exec koru_gr_latest_job_no 'PA00001001', 0, 'pesc'")), job);
    EXPECT_EQ(value(run("select document_nm from tpolprtq")), "Policy Schedule");
    EXPECT_EQ(firstError(run("exec koru_gr_tprintreq_pri '001', 'W900000036', '1', 'Nothing', 'NONE'")), 21762);
    EXPECT_EQ(firstError(run("exec koru_gr_tprintreq_pri '002', 'W900000036', '1', 'Dec Page', 'PEDC'")), 21760);
    EXPECT_EQ(value(run("select count(*) from tpolprtq")), "1");

    const QString state = "exec koru_gr_chk_triprmtr '001', 'PA00001001', 0, '000000', 0, 'W900000036', '1'";
    EXPECT_EQ(value(run(state)), "0");  // no bind posted
    // A bind of N reads the same as no bind row at all, 0; Y gives 1 and X gives 2.
    const struct {
        const char* bind;
        const char* state;
    } binds[] = {{"N", "0"}, {"Y", "1"}, {"X", "2"}};
    for (const auto& b : binds) {
        SCOPED_TRACE(b.bind);
        // The old row is deleted in the same batch, so each turn leaves a single bind for the WIP
        // and the state can come from no other.
        ASSERT_TRUE(run(QStringLiteral("delete from tclntsvr where wip_no = 'W900000036'\n"
                                       "insert into tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, bind_cd) "
                                       "values (9001, 'W900000036', '1', 'B', '%1')")
                            .arg(QLatin1String(b.bind)))
                        .ok);
        EXPECT_EQ(value(run(state)), b.state);
    }
}

// The declaration page's header and locations: the issued transaction's by its key, with the
// producer's own name when the policy keeps none and the dates as the server writes them; a quote
// (never issued) from its WIP.
TEST_P(DocumentProcedures, TheDeclarationPageReadsTheIssuedTransactionElseTheQuote) {
    // Location 2 is inserted before location 1, so the order expected below has to come from the
    // procedure. The row with sub-number 2 is a second address of location 1 and must not appear
    // in the list.
    ASSERT_TRUE(run("insert into tlocate (wip_no, wip_iter_no, loc_no, loc_sub_no, policy_iss_off_cd, policy_no, "
                    "certificate_no, renewal_cert_no, endorsement_no, loc_nm, city_nm) values "
                    "('W900000001', '1', 2, 1, '001', 'P000000001', 0, '000000', 0, 'Tianhe Yard', 'Guangzhou'), "
                    "('W900000001', '1', 1, 1, '001', 'P000000001', 0, '000000', 0, 'Pudong Depot', 'Shanghai'), "
                    "('W900000001', '1', 1, 2, '001', 'P000000001', 0, '000000', 0, 'second address', 'x')")
                    .ok);
    // Whatever locations the demo data gives this WIP are cleared first, so that Quay Shed is the
    // only one the quote can return.
    ASSERT_TRUE(run("delete from tlocatew where wip_no = 'W900000652'\n"
                    "insert into tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, policy_iss_off_cd, loc_nm, city_nm) "
                    "values ('W900000652', '1', 1, 1, '001', 'Quay Shed', 'Ningbo')")
                    .ok);
    // The arguments hold both the policy key and the WIP; the quote below leaves the policy number
    // blank, and its WIP decides.
    const QString issued = "'001', 'P000000001', 0, 0, 'W900000001', '1'";
    auto rs = firstResult(run("exec koru_ml_dec_page_header " + issued));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0], (QStringList{"P000000001", "Great Wall Logistics Ltd", "Wei Zhang", "PRP01",
                                      "Mar  1 2026 12:00:00:000AM", "Mar  1 2027 12:00:00:000AM"}));
    rs = firstResult(run("exec koru_ml_dec_page_locations " + issued));
    EXPECT_EQ(column(rs, 1), (QStringList{"Pudong Depot", "Tianhe Yard"}));
    EXPECT_EQ(column(rs, 2), (QStringList{"Shanghai", "Guangzhou"}));

    const QString quote = "'001', '', 0, 0, 'W900000652', '1'";
    rs = firstResult(run("exec koru_ml_dec_page_header " + quote));
    // The quote's date is checked by form, not by value: a month of three letters, a day padded
    // with a space to two places, then the year. For example, "Mar  1 2026 " fits with its two
    // spaces.
    ASSERT_EQ(rs.rows.size(), 1);
    // The inception as the server writes a date, whatever the store.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} ")).match(rs.rows[0].value(4)).hasMatch())
        << rs.rows[0].join(u'|').toStdString();
    EXPECT_EQ(column(firstResult(run("exec koru_ml_dec_page_locations " + quote)), 1), QStringList{"Quay Shed"});

    // A key that names nothing gives no header: the engine makes no page of it.
    EXPECT_TRUE(firstResult(run("exec koru_ml_dec_page_header '001', 'P999999999', 0, 0, '', ''")).rows.isEmpty());
}

// A TEST_P body runs only for the parameters an instantiation supplies, so each test above depends
// on this line to run at all.
KORU_INSTANTIATE_STORES(DocumentProcedures);

}  // namespace
}  // namespace koru::test
