-- Running numbers handed out by the server: WIP numbers, remark numbers and the like, policy
-- number ranges, and certificates under master policies.

-- Last number given per kind and issuing office (WIP numbers use a blank office). The ids of
-- the request and print queues and of the stored texts are counted here too: kind = the table's
-- name in lower case, blank office.
CREATE TABLE IF NOT EXISTS tnextnum (
    number_kind        varchar(20) NOT NULL,
    pol_iss_off_cd     varchar(10) NOT NULL,
    last_no            int         NOT NULL,
    PRIMARY KEY (number_kind, pol_iss_off_cd)
);

-- Branch of an issuing sub-office.
CREATE TABLE IF NOT EXISTS tsubbranch (
    pol_iss_off_sub_cd  varchar(2)  NOT NULL PRIMARY KEY,
    branch_cd           varchar(3)  NOT NULL
);

-- Policy and certificate number ranges of a branch, product and issuing company (blank: none);
-- a sequence number lets one branch and product hold several. The current numbers are the last
-- ones given (NULL: none, a range that gives no numbers by itself); only the server moves them.
-- row_version counts the range screen's writes, so a save over a changed range is refused.
CREATE TABLE IF NOT EXISTS tpolrnge (
    ref_group_cd       varchar(6)  NOT NULL,
    branch_cd          varchar(3)  NOT NULL,
    product_cd         varchar(10) NOT NULL,
    issue_company_cd   varchar(6)  NOT NULL DEFAULT '',
    seq_no             int         NOT NULL,
    range_prefix       varchar(6)  NOT NULL DEFAULT '',
    start_policy_no    bigint      NOT NULL,
    end_policy_no      bigint      NOT NULL,
    start_cert_no      int         NOT NULL DEFAULT 0,
    end_cert_no        int         NOT NULL DEFAULT 0,
    auto_gen_fg        char(1)     NOT NULL DEFAULT 'Y',
    current_policy_no  bigint,
    current_cert_no    int,
    src_sys_id         varchar(2),
    userid_cd          varchar(30),
    row_version        int         NOT NULL DEFAULT 1,
    PRIMARY KEY (ref_group_cd, branch_cd, product_cd, issue_company_cd, seq_no)
);

-- Certificates issued (or in work) under a master policy; row_kind '1' is the certificate row
-- of a WIP.
CREATE TABLE IF NOT EXISTS tcertificate_chl (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10) NOT NULL,
    policy_no          varchar(10) NOT NULL,
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    row_kind           char(1)     NOT NULL DEFAULT '1',
    userid_cd          varchar(30),
    -- the worksheet row whose screen keeps the certificate record
    loc_no             int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    app_mode           varchar(2),
    -- codes of MARINE-ROUTE-CODE (from, to, route), MARINE-METHOD-OF-TRANSPORT, CLASS and
    -- MARINE-PACKAGE-TYPE
    from_cd            varchar(10),
    to_cd              varchar(10),
    transport_cd       varchar(10),
    class_cd           varchar(10),
    in_favor_nm        varchar(90),
    insured_nm         varchar(140),
    insured_rut        varchar(15),
    bl_no              varchar(30),
    bl_dt              datetime,
    packing_cd         varchar(10),
    route_cd           varchar(10),
    reference_txt      varchar(30),
    provisional_txt    varchar(30),
    sail_dt            datetime,
    arrival_dt         datetime,
    registry_txt       varchar(30),
    registry_dt        datetime,
    access_cd          varchar(2),
    merc_desc_txt      varchar(250),
    part_cond_txt      varchar(250),
    -- a master's last certificate numbers handed to the marine unit and imported from banks
    certs_exported     int,
    certs_imported     int,
    follow_up_no       varchar(20),
    -- when the issued certificate was transferred
    transfer_dt        datetime,
    PRIMARY KEY (wip_no, wip_iteration_no, policy_iss_off_cd)
);

-- Last certificate number given under each master policy.
CREATE TABLE IF NOT EXISTS tcertctr_chl (
    policy_no     varchar(10) NOT NULL PRIMARY KEY,
    last_cert_no  int         NOT NULL
);

-- Master policies of a product.
CREATE TABLE IF NOT EXISTS tmastpol_chl (
    product_cd  varchar(10) NOT NULL,
    policy_no   varchar(10) NOT NULL,
    PRIMARY KEY (product_cd, policy_no)
);
