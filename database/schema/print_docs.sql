-- The archive of printed documents: one row per print job, the compressed document in doc_text.
-- A reprint records who asked for it and why.
CREATE TABLE IF NOT EXISTS tpoldoc (
    job_no             int          NOT NULL PRIMARY KEY,
    wip_no             varchar(10)  NOT NULL,
    wip_iteration_no   varchar(2)   NOT NULL,
    policy_iss_off_cd  varchar(10)  NOT NULL,
    policy_no          varchar(10),
    certificate_no     int          NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int          NOT NULL DEFAULT 0,
    document_cd        varchar(4)   NOT NULL,
    doc_desc           varchar(30),
    reserved_txt       varchar(8),
    doc_text           image,
    userid_cd          varchar(30),
    stored_time        datetime,
    reprint_reason_txt varchar(255),
    reprint_userid_cd  varchar(30),
    reprint_timestamp  datetime
);
CREATE INDEX IF NOT EXISTS tpoldoc_policy ON tpoldoc (policy_iss_off_cd, policy_no, certificate_no);

-- Where a user's copies of a document print and whether their printing is deferred (only archived).
-- user_id_cd "ALL USER" holds what users without a row of their own get.
CREATE TABLE IF NOT EXISTS tdocprtset (
    user_id_cd         varchar(30)  NOT NULL,
    document_cd        varchar(10)  NOT NULL,
    document_nm        varchar(60),
    printer_name       varchar(100),
    defer_fg           char(1)      NOT NULL DEFAULT 'N',
    changed_by         varchar(30),
    changed_dt         datetime,
    PRIMARY KEY (user_id_cd, document_cd)
);
