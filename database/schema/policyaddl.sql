-- Additional data of the policies in work: additional (LAD) fields of the policy key,
-- referral triggers, producer participation of a maintained policy, and the bank-certificate
-- import rows a WIP was made from.

CREATE TABLE IF NOT EXISTS tladw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10) NOT NULL,
    field_key          varchar(40) NOT NULL,
    field_value        varchar(255),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iteration_no, policy_iss_off_cd, field_key)
);

CREATE TABLE IF NOT EXISTS ttrigref (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10) NOT NULL,
    trigger_cd         varchar(20) NOT NULL,
    referral_reason    varchar(255),
    default_value      varchar(60),
    changed_value      varchar(60),
    sent_to_userid     varchar(30),
    sent_dt            datetime,
    -- 'Y' once a manager approved it
    approved_fg        char(1),
    approved_dt        datetime,
    PRIMARY KEY (wip_no, wip_iteration_no, policy_iss_off_cd, trigger_cd)
);

CREATE TABLE IF NOT EXISTS tprdrpartw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10) NOT NULL,
    producer_no        varchar(10),
    magt_no            varchar(10),
    addl_producer_no   varchar(10),
    producer_pct       numeric(9,4) NOT NULL DEFAULT 0,
    magt_pct           numeric(9,4) NOT NULL DEFAULT 0,
    addl_producer_pct  numeric(9,4) NOT NULL DEFAULT 0,
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iteration_no, policy_iss_off_cd)
);

-- The producer participation as issued, by bound WIP (see tpolkey).
CREATE TABLE IF NOT EXISTS tprdrpart (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10) NOT NULL,
    producer_no        varchar(10),
    magt_no            varchar(10),
    addl_producer_no   varchar(10),
    producer_pct       numeric(9,4) NOT NULL DEFAULT 0,
    magt_pct           numeric(9,4) NOT NULL DEFAULT 0,
    addl_producer_pct  numeric(9,4) NOT NULL DEFAULT 0,
    userid_cd          varchar(30),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iteration_no, policy_iss_off_cd)
);

CREATE TABLE IF NOT EXISTS timpcert_chl (
    import_no          int          NOT NULL PRIMARY KEY,
    wip_no             varchar(10),
    client_rut_no      varchar(15),
    master_policy_no   varchar(10),
    import_status      varchar(60),
    ExceptionStatus    varchar(60),
    -- 1: the policy currency becomes 163
    currency_ind       int          NOT NULL DEFAULT 0,
    premium_amt        numeric(15,2),
    -- 'Y' once the imported premium was applied to the WIP
    premium_applied_fg char(1)      NOT NULL DEFAULT 'N',
    applied_premium    numeric(15,2),
    -- A certificate of a bank's file as its import recorded it: the process and the record
    -- number in the file are its key there; the file's values as read (amounts exact).
    ProcessNo          int,
    RecordNo           int,
    ref_group_cd       varchar(10),
    policy_iss_off_cd  varchar(10),
    certificate_no     int          NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int          NOT NULL DEFAULT 0,
    insured_nm         varchar(36),
    street_txt         varchar(30),
    comuna_txt         varchar(15),
    city_txt           varchar(15),
    currency_cd        varchar(2),
    insured_amt        numeric(19,4),
    gross_premium_amt  numeric(19,4),
    -- 'NOT': recorded with a failed check, or handed to the request queue already
    Importable         varchar(3),
    import_dt          datetime
);

-- A run of the bank certificate import: one file of one origin, under which its certificates
-- are recorded (timpcert_chl.ProcessNo).
CREATE TABLE IF NOT EXISTS timpcertproc_chl (
    process_no         int          NOT NULL PRIMARY KEY,
    ref_group_cd       varchar(10),
    policy_iss_off_cd  varchar(10),
    process_status     varchar(60),
    file_nm            varchar(100),
    origin_txt         varchar(60),
    src_sys_id         varchar(2),
    userid_cd          varchar(30),
    process_dt         datetime
);

-- Renewal-date rules: of a policy in work, of an issued policy, and a product's defaults that
-- a WIP without rules of its own takes (the latest that is effective on the product date).
CREATE TABLE IF NOT EXISTS tprnwrulw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10) NOT NULL,
    renewed_ct         int,
    dec_max_days_left  int,
    renewal1_notice    int,
    renewal2_notice    int,
    renewal3_notice    int,
    grace_ct           int,
    auto_lapse         int,
    final_lapse        int,
    -- the policy, transaction and writer of the rules as the general information saved them
    policy_no          varchar(10),
    certificate_no     int,
    renewal_cert_no    varchar(6),
    endorsement_no     int,
    trans_type_cd      varchar(2),
    new_change_ind     char(1),
    src_sys_id         varchar(2),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iteration_no, policy_iss_off_cd)
);

CREATE TABLE IF NOT EXISTS tprnwrul (
    policy_iss_off_cd  varchar(10) NOT NULL,
    policy_no          varchar(10) NOT NULL,
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6)  NOT NULL,
    endorsement_no     int         NOT NULL DEFAULT 0,
    renewed_ct         int,
    dec_max_days_left  int,
    renewal1_notice    int,
    renewal2_notice    int,
    renewal3_notice    int,
    grace_ct           int,
    auto_lapse         int,
    final_lapse        int,
    -- the bound WIP the rules were issued from, as its work row had them
    wip_no             varchar(10),
    wip_iteration_no   varchar(2),
    trans_type_cd      varchar(2),
    new_change_ind     char(1),
    src_sys_id         varchar(2),
    userid_cd          varchar(30),
    PRIMARY KEY (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
);

CREATE TABLE IF NOT EXISTS tprodrnwrul (
    ref_group_cd       varchar(10) NOT NULL,
    product_cd         varchar(10) NOT NULL,
    effective_dt       datetime    NOT NULL,
    renewed_ct         int,
    dec_max_days_left  int,
    renewal1_notice    int,
    renewal2_notice    int,
    renewal3_notice    int,
    grace_ct           int,
    auto_lapse         int,
    final_lapse        int,
    PRIMARY KEY (ref_group_cd, product_cd, effective_dt)
);

-- Additional (LAD) fields of issued policies, read by enquiries and cancellations.
CREATE TABLE IF NOT EXISTS tlad (
    policy_iss_off_cd  varchar(10) NOT NULL,
    policy_no          varchar(10) NOT NULL,
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6)  NOT NULL,
    endorsement_no     int         NOT NULL DEFAULT 0,
    field_key          varchar(40) NOT NULL,
    field_value        varchar(255),
    -- the bound WIP the field was issued from
    wip_no             varchar(10),
    wip_iteration_no   varchar(2),
    userid_cd          varchar(30),
    PRIMARY KEY (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, field_key)
);
