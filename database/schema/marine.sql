-- The voyages (conveyances) of a marine cargo section. The section's own marine details are
-- columns of tpmarcgow, a risk's cargo commodities rows of tpmarcommw (lnofbusi.sql).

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

-- The rates a master policy's certificates may take, a row per rate in the order they were given;
-- under the location and section of the WIP's certificate record.
CREATE TABLE IF NOT EXISTS tpmarratew (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    rate_seq_no        int         NOT NULL,
    rate_pct           numeric(9,4) NOT NULL,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    deleted_fg         char(1),
    PRIMARY KEY (wip_no, wip_iter_no, rate_seq_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tpmarrate (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    rate_seq_no        int         NOT NULL,
    rate_pct           numeric(9,4) NOT NULL,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    deleted_fg         char(1),
    PRIMARY KEY (wip_no, wip_iter_no, rate_seq_no)
);

-- The vessels certificate cargo travels on; a certificate names its vessel by the registry
-- (tcertificate_chl.registry_txt). The id is given by the insert, the name is the lookup key.
CREATE TABLE IF NOT EXISTS tvessel_chl (
    vessel_id          smallint    NOT NULL PRIMARY KEY,
    vessel_nm          varchar(60) NOT NULL,
    registry_txt       varchar(30),
    registry_dt        datetime,
    year_built         smallint,
    vessel_kind_txt    varchar(30),
    userid_cd          varchar(30),
    maint_dt           datetime
);
