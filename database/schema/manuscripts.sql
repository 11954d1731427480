-- Manuscript endorsements: documents written for one policy in work (tmansendtw) and their copy
-- on the issued policy (tmansendt). mans_file_nm is the document's file name without folder and
-- extension ("CL" and its number).

CREATE TABLE IF NOT EXISTS tmansendtw (
    wip_no             varchar(10)  NOT NULL,
    wip_iteration_no   varchar(2)   NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int          NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int          NOT NULL DEFAULT 0,
    mans_title_txt     varchar(200) NOT NULL,
    mans_file_nm       varchar(20)  NOT NULL,
    userid_cd          varchar(30),
    created_dt         datetime,
    last_upd_dt        datetime,
    -- 'Y' written while the policy had no number yet, 'N' for an issued policy's
    wip_mode_fg        char(1),
    PRIMARY KEY (wip_no, wip_iteration_no, mans_file_nm)
);

CREATE TABLE IF NOT EXISTS tmansendt (
    wip_no             varchar(10)  NOT NULL,
    wip_iteration_no   varchar(2)   NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int          NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int          NOT NULL DEFAULT 0,
    mans_title_txt     varchar(200) NOT NULL,
    mans_file_nm       varchar(20)  NOT NULL,
    userid_cd          varchar(30),
    created_dt         datetime,
    last_upd_dt        datetime,
    wip_mode_fg        char(1),
    PRIMARY KEY (wip_no, wip_iteration_no, mans_file_nm)
);
