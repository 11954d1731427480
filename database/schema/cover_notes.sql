-- Cover-note books handed to producers and the notes of them that are recorded (used, or given
-- a reason why they were not).

-- A book of an issuing office and company: its number is the office and company's own, its
-- notes run from start_note_no to end_note_no, both included, and overlap no other book's.
CREATE TABLE IF NOT EXISTS tcovrbooks (
    policy_iss_off_cd  varchar(3)  NOT NULL,
    issue_company_cd   varchar(6)  NOT NULL,
    -- kept in capitals, so that the key is blind to the letters' case
    book_no            varchar(20) NOT NULL,
    producer_cd        varchar(10) NOT NULL,
    start_note_no      bigint      NOT NULL,
    end_note_no        bigint      NOT NULL,
    issue_dt           datetime    NOT NULL,
    src_sys_id         varchar(2),
    userid_cd          varchar(30),
    last_update_dt     datetime,
    PRIMARY KEY (policy_iss_off_cd, issue_company_cd, book_no)
);

-- A recorded note of a book; a note without a row is unused.
CREATE TABLE IF NOT EXISTS tcovrnotes (
    policy_iss_off_cd  varchar(3)  NOT NULL,
    issue_company_cd   varchar(6)  NOT NULL,
    book_no            varchar(20) NOT NULL,
    cover_note_no      bigint      NOT NULL,
    producer_cd        varchar(10) NOT NULL,
    action_dt          datetime,
    batch_no           varchar(10),
    remark_txt         varchar(255),
    -- COVERNOTE-REASON-CD
    reason_cd          varchar(10),
    -- the policy in work when the note was recorded; blank when there was none
    wip_no             varchar(10),
    wip_iteration_no   varchar(2),
    policy_no          varchar(10),
    certificate_no     int,
    renewal_cert_no    varchar(6),
    -- sent as 0 by every caller; kept as sent
    col15_no           int,
    src_sys_id         varchar(2),
    userid_cd          varchar(30),
    last_update_dt     datetime,
    PRIMARY KEY (policy_iss_off_cd, issue_company_cd, book_no, cover_note_no)
);
