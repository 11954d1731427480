-- The underwriter's analysis of a management liability section, as its three screens keep it:
-- the company and its exposure (tclientow), the home exposure and share price with the major
-- shareholders and recent offerings (tpoluaw, torgsharw, torgoffrw), and the competitors on expiry
-- (tflcmpetw; the expiring cover itself is on the section's tflliabw row). Each work table has its
-- issued copy of the same columns; a row belongs to the section (loc_no, sect_no) of a WIP.

CREATE TABLE IF NOT EXISTS tclientow (
    wip_no               varchar(10) NOT NULL,
    wip_iter_no          varchar(2)  NOT NULL,
    loc_no               int         NOT NULL,
    sect_no              int         NOT NULL,
    client_no            varchar(10),
    policy_iss_off_cd    varchar(10),
    policy_no            varchar(10),
    certificate_no       int         NOT NULL DEFAULT 0,
    renewal_cert_no      varchar(6),
    endorsement_no       int         NOT NULL DEFAULT 0,
    business_desc        varchar(45),
    established_dt       datetime,
    -- codes of the lists "Company Type", "JURISDICTION", "INDEMNIFICATION", "SEC TYPE", "EXCHANGE"
    company_type_cd      varchar(10),
    jurisdiction_cd      varchar(10),
    indemnification_cd   varchar(10),
    total_assets_amt     money,
    usa_assets_amt       money,
    assets_pct           numeric(9,4),
    usa_type_cd          varchar(2),
    sec_type_cd          varchar(10),
    exchange_cd          varchar(10),
    share_capital_pct    numeric(9,4),
    -- 'y'/'n': the company files a 20-F
    form_20f_fg          char(1),
    adr_no               varchar(10),
    adr_holders_cnt      int,
    sponsor_type_cd      varchar(2),
    merchant_bank_nm     varchar(45),
    solicitor_nm         varchar(45),
    depositor_bank_nm    varchar(45),
    accountant_nm        varchar(45),
    remark_id            int,
    src_sys_id           varchar(10),
    userid_cd            varchar(30),
    ref_group_cd         varchar(10),
    app_mode             varchar(2),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tcliento (
    wip_no               varchar(10) NOT NULL,
    wip_iter_no          varchar(2)  NOT NULL,
    loc_no               int         NOT NULL,
    sect_no              int         NOT NULL,
    client_no            varchar(10),
    policy_iss_off_cd    varchar(10),
    policy_no            varchar(10),
    certificate_no       int         NOT NULL DEFAULT 0,
    renewal_cert_no      varchar(6),
    endorsement_no       int         NOT NULL DEFAULT 0,
    business_desc        varchar(45),
    established_dt       datetime,
    company_type_cd      varchar(10),
    jurisdiction_cd      varchar(10),
    indemnification_cd   varchar(10),
    total_assets_amt     money,
    usa_assets_amt       money,
    assets_pct           numeric(9,4),
    usa_type_cd          varchar(2),
    sec_type_cd          varchar(10),
    exchange_cd          varchar(10),
    share_capital_pct    numeric(9,4),
    form_20f_fg          char(1),
    adr_no               varchar(10),
    adr_holders_cnt      int,
    sponsor_type_cd      varchar(2),
    merchant_bank_nm     varchar(45),
    solicitor_nm         varchar(45),
    depositor_bank_nm    varchar(45),
    accountant_nm        varchar(45),
    remark_id            int,
    src_sys_id           varchar(10),
    userid_cd            varchar(30),
    ref_group_cd         varchar(10),
    app_mode             varchar(2),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no)
);

-- The home exposure and share price of the section's company.
CREATE TABLE IF NOT EXISTS tpoluaw (
    wip_no               varchar(10) NOT NULL,
    wip_iter_no          varchar(2)  NOT NULL,
    loc_no               int         NOT NULL,
    sect_no              int         NOT NULL,
    client_no            varchar(10),
    policy_iss_off_cd    varchar(10),
    policy_no            varchar(10),
    certificate_no       int         NOT NULL DEFAULT 0,
    renewal_cert_no      varchar(6),
    endorsement_no       int         NOT NULL DEFAULT 0,
    shareholders_cnt     int,
    shares_cnt           int,
    -- a code of the list "Exchange"
    exchange_cd          varchar(10),
    share_high_amt       money,
    share_low_amt        money,
    pe_ratio_amt         numeric(15,4),
    remark_id            int,
    src_sys_id           varchar(10),
    userid_cd            varchar(30),
    ref_group_cd         varchar(10),
    app_mode             varchar(2),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tpolua (
    wip_no               varchar(10) NOT NULL,
    wip_iter_no          varchar(2)  NOT NULL,
    loc_no               int         NOT NULL,
    sect_no              int         NOT NULL,
    client_no            varchar(10),
    policy_iss_off_cd    varchar(10),
    policy_no            varchar(10),
    certificate_no       int         NOT NULL DEFAULT 0,
    renewal_cert_no      varchar(6),
    endorsement_no       int         NOT NULL DEFAULT 0,
    shareholders_cnt     int,
    shares_cnt           int,
    exchange_cd          varchar(10),
    share_high_amt       money,
    share_low_amt        money,
    pe_ratio_amt         numeric(15,4),
    remark_id            int,
    src_sys_id           varchar(10),
    userid_cd            varchar(30),
    ref_group_cd         varchar(10),
    app_mode             varchar(2),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no)
);

-- The major shareholders, numbered 1, 2, 3 ... in the order the screen lists them.
CREATE TABLE IF NOT EXISTS torgsharw (
    wip_no               varchar(10) NOT NULL,
    wip_iter_no          varchar(2)  NOT NULL,
    loc_no               int         NOT NULL,
    sect_no              int         NOT NULL,
    seq_no               int         NOT NULL,
    client_no            varchar(10),
    policy_iss_off_cd    varchar(10),
    policy_no            varchar(10),
    certificate_no       int         NOT NULL DEFAULT 0,
    renewal_cert_no      varchar(6),
    endorsement_no       int         NOT NULL DEFAULT 0,
    shareholder_nm       varchar(45),
    share_pct            numeric(9,4),
    src_sys_id           varchar(10),
    userid_cd            varchar(30),
    app_mode             varchar(2),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, seq_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS torgshar (
    wip_no               varchar(10) NOT NULL,
    wip_iter_no          varchar(2)  NOT NULL,
    loc_no               int         NOT NULL,
    sect_no              int         NOT NULL,
    seq_no               int         NOT NULL,
    client_no            varchar(10),
    policy_iss_off_cd    varchar(10),
    policy_no            varchar(10),
    certificate_no       int         NOT NULL DEFAULT 0,
    renewal_cert_no      varchar(6),
    endorsement_no       int         NOT NULL DEFAULT 0,
    shareholder_nm       varchar(45),
    share_pct            numeric(9,4),
    src_sys_id           varchar(10),
    userid_cd            varchar(30),
    app_mode             varchar(2),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, seq_no)
);

-- The recent offerings, numbered as the shareholders are.
CREATE TABLE IF NOT EXISTS torgoffrw (
    wip_no               varchar(10) NOT NULL,
    wip_iter_no          varchar(2)  NOT NULL,
    loc_no               int         NOT NULL,
    sect_no              int         NOT NULL,
    seq_no               int         NOT NULL,
    client_no            varchar(10),
    policy_iss_off_cd    varchar(10),
    policy_no            varchar(10),
    certificate_no       int         NOT NULL DEFAULT 0,
    renewal_cert_no      varchar(6),
    endorsement_no       int         NOT NULL DEFAULT 0,
    offering_dt          datetime,
    offering_desc        varchar(45),
    src_sys_id           varchar(10),
    userid_cd            varchar(30),
    app_mode             varchar(2),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, seq_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS torgoffr (
    wip_no               varchar(10) NOT NULL,
    wip_iter_no          varchar(2)  NOT NULL,
    loc_no               int         NOT NULL,
    sect_no              int         NOT NULL,
    seq_no               int         NOT NULL,
    client_no            varchar(10),
    policy_iss_off_cd    varchar(10),
    policy_no            varchar(10),
    certificate_no       int         NOT NULL DEFAULT 0,
    renewal_cert_no      varchar(6),
    endorsement_no       int         NOT NULL DEFAULT 0,
    offering_dt          datetime,
    offering_desc        varchar(45),
    src_sys_id           varchar(10),
    userid_cd            varchar(30),
    app_mode             varchar(2),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, seq_no)
);

-- The competitors on expiry of the section's row (risk_no 0 for the section itself), numbered
-- 1..n in the screen's order.
CREATE TABLE IF NOT EXISTS tflcmpetw (
    wip_no               varchar(10) NOT NULL,
    wip_iter_no          varchar(2)  NOT NULL,
    loc_no               int         NOT NULL,
    sect_no              int         NOT NULL,
    risk_no              int         NOT NULL DEFAULT 0,
    serial_no            int         NOT NULL,
    policy_iss_off_cd    varchar(10),
    policy_no            varchar(10),
    certificate_no       int         NOT NULL DEFAULT 0,
    renewal_cert_no      varchar(6),
    endorsement_no       int         NOT NULL DEFAULT 0,
    insurer_nm           varchar(30),
    -- Y, N, y or n as typed
    lloyds_lead_fg       varchar(2),
    limit_amt            money,
    deductible_amt       money,
    premium_amt          money,
    producer_nm          varchar(50),
    commission_pct       numeric(9,4),
    src_sys_id           varchar(10),
    userid_cd            varchar(30),
    app_mode             varchar(2),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, serial_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tflcmpet (
    wip_no               varchar(10) NOT NULL,
    wip_iter_no          varchar(2)  NOT NULL,
    loc_no               int         NOT NULL,
    sect_no              int         NOT NULL,
    risk_no              int         NOT NULL DEFAULT 0,
    serial_no            int         NOT NULL,
    policy_iss_off_cd    varchar(10),
    policy_no            varchar(10),
    certificate_no       int         NOT NULL DEFAULT 0,
    renewal_cert_no      varchar(6),
    endorsement_no       int         NOT NULL DEFAULT 0,
    insurer_nm           varchar(30),
    lloyds_lead_fg       varchar(2),
    limit_amt            money,
    deductible_amt       money,
    premium_amt          money,
    producer_nm          varchar(50),
    commission_pct       numeric(9,4),
    src_sys_id           varchar(10),
    userid_cd            varchar(30),
    app_mode             varchar(2),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, serial_no)
);
