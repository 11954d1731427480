-- Policy documents: what a product prints, the document titles, the print queue with the
-- recipients of each copy, and the confirmation-sheet control the reports read.

-- The title of a document by its clause number.
CREATE TABLE IF NOT EXISTS tendtxt (
    sten_clause_no     int         NOT NULL PRIMARY KEY,
    sten_title_txt     varchar(60) NOT NULL,
    template_txt_id    int         -- the document's template in ttextdoc; none for a document not built here
);

-- The documents of a product, in the order shown. document_cd: four characters, the second the
-- language (E English, C Chinese). The six counts are the default copies of each kind; status_cd
-- 'N' ticks the status box; lock_fg 'N' keeps the counts from being changed; ri_attach_fg 'Y'
-- prints the document only with a reinsurance attachment.
CREATE TABLE IF NOT EXISTS tproddoc (
    product_cd         varchar(10) NOT NULL,
    document_cd        varchar(4)  NOT NULL,
    sten_clause_no     int         NOT NULL,
    seq_no             int         NOT NULL DEFAULT 0,
    orig_copy_cnt      int         NOT NULL DEFAULT 0,
    file_copy_cnt      int         NOT NULL DEFAULT 0,
    agent_copy_cnt     int         NOT NULL DEFAULT 0,
    cashier_copy_cnt   int         NOT NULL DEFAULT 0,
    insured_copy_cnt   int         NOT NULL DEFAULT 0,
    dup_copy_cnt       int         NOT NULL DEFAULT 0,
    status_cd          char(1)     NOT NULL DEFAULT 'Y',
    lock_fg            char(1)     NOT NULL DEFAULT 'Y',
    ri_attach_fg       char(1)     NOT NULL DEFAULT 'N',
    PRIMARY KEY (product_cd, document_cd)
);

-- The one document queue: a row per document and copy kind to print for a policy in work.
-- copy_col_no: the copy kind (2 original, 3 file, 4 agent or broker, 5 cashier, 6 insured,
-- 7 duplicate; 0 a request without one). status_cd: Q queued, P printed (or archived only), F failed
-- (the reason in fail_reason_txt); completed_time is empty while the row waits. The job number is
-- shared with the archive (tpoldoc): a request's document is stored under its own number.
CREATE TABLE IF NOT EXISTS tpolprtq (
    job_no             int          NOT NULL PRIMARY KEY,
    wip_no             varchar(10)  NOT NULL,
    wip_iteration_no   varchar(2)   NOT NULL,
    policy_iss_off_cd  varchar(10)  NOT NULL,
    policy_no          varchar(10),
    certificate_no     int          NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int          NOT NULL DEFAULT 0,
    location_no        int          NOT NULL DEFAULT 0,
    document_cd        varchar(10)  NOT NULL,
    document_nm        varchar(60),
    major_line_cd      varchar(2),
    doc_status_cd      char(1),
    copy_col_no        int          NOT NULL DEFAULT 0,
    userid_cd          varchar(30),
    printer_name       varchar(100),
    print_dt           datetime,
    queued_time        datetime,
    status_cd          char(1)      NOT NULL DEFAULT 'Q',
    fail_reason_txt    varchar(255),
    completed_time     datetime,
    -- the print worker that took the row, and when
    start_time         datetime,
    worker_cd          varchar(60),
    -- the copies of the request printed so far: a request taken up again prints only the rest
    copies_done        int          NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS tpolprtq_wip ON tpolprtq (wip_no, wip_iteration_no);

-- Who receives the copies of a queued document: one row per document and copy kind.
CREATE TABLE IF NOT EXISTS trecpt_cl (
    recipient_no       int          NOT NULL PRIMARY KEY,
    wip_no             varchar(10)  NOT NULL,
    wip_iteration_no   varchar(2)   NOT NULL,
    policy_iss_off_cd  varchar(10)  NOT NULL,
    policy_no          varchar(10),
    certificate_no     int          NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int          NOT NULL DEFAULT 0,
    document_cd        varchar(4)   NOT NULL,
    major_line_cd      varchar(2),
    copy_desc          varchar(30)  NOT NULL,
    copy_cnt           int          NOT NULL DEFAULT 0,
    userid_cd          varchar(30),
    queued_time        datetime
);
CREATE INDEX IF NOT EXISTS trecpt_cl_wip ON trecpt_cl (wip_no, wip_iteration_no);

-- The confirmation sheet of a policy transaction: whether it still has to be printed, and who
-- printed its documents last.
CREATE TABLE IF NOT EXISTS tcontrol (
    pol_office_cd      varchar(10)  NOT NULL,
    policy_no          varchar(10)  NOT NULL,
    certificate_no     int          NOT NULL DEFAULT 0,
    renl_cert_no       varchar(6)   NOT NULL,
    eff_dt_seq_no      int          NOT NULL DEFAULT 0,
    trans_desc         varchar(60),
    print_required     char(1)      NOT NULL DEFAULT 'N',
    last_print_user    varchar(30),
    time_stamp         datetime,
    PRIMARY KEY (pol_office_cd, policy_no, certificate_no, renl_cert_no, eff_dt_seq_no)
);
