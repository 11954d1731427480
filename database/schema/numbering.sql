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

-- Policy number range of a product and branch; next_no is the number the next policy gets.
CREATE TABLE IF NOT EXISTS tpolrnge (
    ref_group_cd   varchar(6)  NOT NULL,
    product_cd     varchar(10) NOT NULL,
    branch_cd      varchar(3)  NOT NULL,
    range_prefix   varchar(6)  NOT NULL DEFAULT '',
    lower_limit    int         NOT NULL,
    upper_limit    int         NOT NULL,
    next_no        int         NOT NULL,
    PRIMARY KEY (ref_group_cd, product_cd, branch_cd)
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
