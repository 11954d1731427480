-- The stock declaration: the declaration lines of a stock-declaration policy in work, one per
-- worksheet coverage as the stock declaration screen last stored them (numbered 1 to n in its
-- order), and their issued copy. The element numbers, codes, rates and amounts ride along
-- unchanged from the worksheet the lines were read from.

CREATE TABLE IF NOT EXISTS tstockdecw (
    wip_no                 varchar(10) NOT NULL,
    wip_iteration_no       varchar(2)  NOT NULL,
    line_no                int         NOT NULL,
    loc_nm                 varchar(90),
    sect_nm                varchar(60),
    risk_nm                varchar(60),
    cov_nm                 varchar(60),
    rate_txt               varchar(30),
    deposit_factor_pct     numeric(9,4),
    loc_no                 int,
    product_cd             varchar(10),
    sect_no                int,
    risk_no                int,
    cov_no                 int,
    sect_cd                varchar(10),
    risk_cd                varchar(10),
    cov_cd                 varchar(10),
    base_rate_pct          numeric(12,6),
    user_rate              numeric(12,6),
    per_occ_limit_amt      money,
    premium_amt            money,
    PRIMARY KEY (wip_no, wip_iteration_no, line_no)
);

CREATE TABLE IF NOT EXISTS tstockdec (
    policy_iss_off_cd      varchar(10) NOT NULL,
    policy_no              varchar(10) NOT NULL,
    certificate_no         int         NOT NULL DEFAULT 0,
    renewal_cert_no        varchar(6)  NOT NULL,
    endorsement_no         int         NOT NULL DEFAULT 0,
    wip_no                 varchar(10),
    wip_iteration_no       varchar(2),
    line_no                int         NOT NULL,
    loc_nm                 varchar(90),
    sect_nm                varchar(60),
    risk_nm                varchar(60),
    cov_nm                 varchar(60),
    rate_txt               varchar(30),
    deposit_factor_pct     numeric(9,4),
    loc_no                 int,
    product_cd             varchar(10),
    sect_no                int,
    risk_no                int,
    cov_no                 int,
    sect_cd                varchar(10),
    risk_cd                varchar(10),
    cov_cd                 varchar(10),
    base_rate_pct          numeric(12,6),
    user_rate              numeric(12,6),
    per_occ_limit_amt      money,
    premium_amt            money,
    PRIMARY KEY (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, line_no)
);
