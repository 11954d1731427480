-- The marine business: the cargo commodities a risk covers and the voyages (conveyances) of a
-- cargo section. The section's own marine details are columns of tpmarcgow (lnofbusi.sql).

-- The cargo commodities of a marine risk, a row per commodity (TPMARCOMM).
CREATE TABLE IF NOT EXISTS tpmarcommw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL DEFAULT 0,
    sect_cd            int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_cd            int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    cov_cd             int         NOT NULL DEFAULT 0,
    cov_no             int         NOT NULL DEFAULT 0,
    -- a code of the CARGO_COMMODITY list; a risk covers each at most once
    commodity_cd       int         NOT NULL DEFAULT 0,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no, commodity_cd)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tpmarcomm (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL DEFAULT 0,
    sect_cd            int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_cd            int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    cov_cd             int         NOT NULL DEFAULT 0,
    cov_no             int         NOT NULL DEFAULT 0,
    -- a code of the CARGO_COMMODITY list; a risk covers each at most once
    commodity_cd       int         NOT NULL DEFAULT 0,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no, commodity_cd)
);

-- The conveyances of a marine cargo section, a row per conveyance.
CREATE TABLE IF NOT EXISTS tpmarcvyw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    -- a code of the CONVEYANCE-CODE list
    conveyance_cd      varchar(10) NOT NULL,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    deleted_fg         char(1),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, conveyance_cd)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tpmarcvy (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    -- a code of the CONVEYANCE-CODE list
    conveyance_cd      varchar(10) NOT NULL,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    deleted_fg         char(1),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, conveyance_cd)
);
