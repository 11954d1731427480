-- Taxes and charges of a policy in work: one row per charge type and level (the policy level is
-- location 0 with section, risk and coverage 0). The general information writes the policy's tax
-- row (charge type "10") with the change it is made for; the premium summary reads the rows.
CREATE TABLE IF NOT EXISTS tpolchgw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    location_no        int         NOT NULL DEFAULT 0,
    section_no         int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    coverage_no        int         NOT NULL DEFAULT 0,
    charge_type_cd     varchar(10) NOT NULL,
    charge_amt         money,
    -- 'N' new business, 'C' a change of an issued policy, blank otherwise
    change_cd          char(1),
    userid_cd          varchar(30),
    policy_iss_off_cd  varchar(10),
    ref_group_cd       varchar(10),
    charge_desc        varchar(60),
    trans_type_cd      varchar(2),
    exempt_fg          char(1),
    exempt_cd          varchar(10),
    exempt_desc        varchar(60),
    src_sys_id         varchar(10),
    -- the screen that wrote the row: 'G' the general information, 'S' the standard charges,
    -- 'T' the tax screen, 'F' the recalculation of the fees
    origin_cd          char(1),
    -- a tax line's percentage of the transaction premium
    charge_pct         numeric(9,4),
    -- the tax exemptions the tax screen saved with its lines: three '0'/'1' flags
    exempt_flags_txt   varchar(3),
    PRIMARY KEY (wip_no, wip_iteration_no, location_no, section_no, risk_no, coverage_no, charge_type_cd)
);

-- The charges as issued: the bind copies the work rows under the policy key.
CREATE TABLE IF NOT EXISTS tpolchg (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    location_no        int         NOT NULL DEFAULT 0,
    section_no         int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    coverage_no        int         NOT NULL DEFAULT 0,
    charge_type_cd     varchar(10) NOT NULL,
    charge_amt         money,
    -- 'N' new business, 'C' a change of an issued policy, blank otherwise
    change_cd          char(1),
    userid_cd          varchar(30),
    policy_iss_off_cd  varchar(10),
    ref_group_cd       varchar(10),
    charge_desc        varchar(60),
    trans_type_cd      varchar(2),
    exempt_fg          char(1),
    exempt_cd          varchar(10),
    exempt_desc        varchar(60),
    src_sys_id         varchar(10),
    -- the screen that wrote the row: 'G' the general information, 'S' the standard charges,
    -- 'T' the tax screen, 'F' the recalculation of the fees
    origin_cd          char(1),
    -- a tax line's percentage of the transaction premium
    charge_pct         numeric(9,4),
    -- the tax exemptions the tax screen saved with its lines: three '0'/'1' flags
    exempt_flags_txt   varchar(3),
    PRIMARY KEY (wip_no, wip_iteration_no, location_no, section_no, risk_no, coverage_no, charge_type_cd)
);

-- The standard charges an office levies, by reference group, issuing office and sub-office (a
-- blank sub-office: every sub-office): a percentage of the transaction premium or a fixed amount.
-- A policy whose tax row carries one of the exemption codes of exempt_mask_txt (";"-separated)
-- is not charged. The premium summary copies them into a policy's work charges (tpolchgw).
CREATE TABLE IF NOT EXISTS tstdchg (
    ref_group_cd          varchar(10) NOT NULL,
    policy_iss_off_cd     varchar(10) NOT NULL,
    policy_iss_off_sub_cd varchar(10) NOT NULL DEFAULT ' ',
    charge_type_cd        varchar(10) NOT NULL,
    charge_desc           varchar(60),
    charge_pct            numeric(9,4),
    charge_amt            money,
    exempt_mask_txt       varchar(60),
    PRIMARY KEY (ref_group_cd, policy_iss_off_cd, policy_iss_off_sub_cd, charge_type_cd)
);

-- The instalments of a policy in work as the premium summary's Next lays them out from the
-- instalment option: one row per instalment, with its share of the premium and its surcharge.
CREATE TABLE IF NOT EXISTS tinstallw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    install_no         int         NOT NULL,
    policy_iss_off_cd  varchar(10),
    install_opt_cd     varchar(2),
    install_dt         datetime,
    install_pct        numeric(9,4),
    install_amt        money,
    surcharge_amt      money,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    -- as the instalment distribution saved it: paid status, remarks, the end of the instalment's
    -- period and the total premium it was laid out from
    paid_status_txt    varchar(20),
    remarks_txt        varchar(255),
    install_end_dt     datetime,
    total_prem_amt     money,
    -- as the instalment detail saved it: the instalment's taxes, charges and fees and their share
    tax_amt            money,
    tax_fraction       numeric(9,4),
    PRIMARY KEY (wip_no, wip_iteration_no, install_no)
);

-- The instalments as issued: the bind copies the work rows.
CREATE TABLE IF NOT EXISTS tinstall (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    install_no         int         NOT NULL,
    policy_iss_off_cd  varchar(10),
    install_opt_cd     varchar(2),
    install_dt         datetime,
    install_pct        numeric(9,4),
    install_amt        money,
    surcharge_amt      money,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    paid_status_txt    varchar(20),
    remarks_txt        varchar(255),
    install_end_dt     datetime,
    total_prem_amt     money,
    tax_amt            money,
    tax_fraction       numeric(9,4),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iteration_no, install_no)
);

-- What the transaction history shows of an issued transaction beyond its key (tpolkey): its
-- accounting period and the out-of-sequence marker ("OS") of a transaction issued out of order.
CREATE TABLE IF NOT EXISTS tpolhist (
    policy_iss_off_cd  varchar(10) NOT NULL,
    policy_no          varchar(10) NOT NULL,
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6)  NOT NULL DEFAULT '000000',
    eff_dt_seq_no      int         NOT NULL DEFAULT 0,
    acct_period_txt    varchar(7),
    osp_marker_cd      varchar(2),
    PRIMARY KEY (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no)
);

-- The changes an endorsement in work makes, in order, with their descriptions.
CREATE TABLE IF NOT EXISTS tendchgw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    change_seq_no      int         NOT NULL,
    change_cd          varchar(10),
    change_desc        varchar(60),
    PRIMARY KEY (wip_no, wip_iteration_no, change_seq_no)
);

-- The changes as issued.
CREATE TABLE IF NOT EXISTS tendchg (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    change_seq_no      int         NOT NULL,
    change_cd          varchar(10),
    change_desc        varchar(60),
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iteration_no, change_seq_no)
);

-- The reason of a cancellation in work.
CREATE TABLE IF NOT EXISTS tcancrsnw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    cancel_reason_cd   varchar(10),
    cancel_reason_desc varchar(60),
    -- the cancellation type chosen for it, code and description (the type list's 85 characters)
    cancel_type_cd     varchar(15),
    cancel_type_desc   varchar(85),
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- The reasons as issued.
CREATE TABLE IF NOT EXISTS tcancrsn (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    cancel_reason_cd   varchar(10),
    cancel_reason_desc varchar(60),
    cancel_type_cd     varchar(15),
    cancel_type_desc   varchar(85),
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- The tax lines an office levies, by reference group, issuing office and sub-office ('00': every
-- sub-office) and exemption mask: '000' the standard lines, '100', '010' and '001' the lines that
-- apply under the first, second or third exemption. A percentage of the transaction premium.
CREATE TABLE IF NOT EXISTS tcharge (
    ref_group_cd          varchar(10) NOT NULL,
    policy_iss_off_cd     varchar(10) NOT NULL,
    policy_iss_off_sub_cd varchar(10) NOT NULL DEFAULT '00',
    exempt_mask_txt       varchar(3)  NOT NULL,
    tax_type_cd           varchar(10) NOT NULL,
    tax_desc              varchar(60),
    tax_pct               numeric(9,4),
    PRIMARY KEY (ref_group_cd, policy_iss_off_cd, policy_iss_off_sub_cd, exempt_mask_txt, tax_type_cd)
);

-- The fees of a policy in work, one row per fee (charge type) and level: the policy (location 0),
-- a location (section 0), a section (risk 0), a risk (coverage 0) or a coverage. A fee is a
-- percentage of the level's premium (fee_pct) or a fixed amount (fee_amt). The recalculation
-- writes them as the WIP's charges (tpolchgw, origin 'F').
CREATE TABLE IF NOT EXISTS tpolfeew (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    charge_type_cd     varchar(10) NOT NULL,
    location_no        int         NOT NULL DEFAULT 0,
    section_no         int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    coverage_no        int         NOT NULL DEFAULT 0,
    fee_desc           varchar(60),
    fee_pct            numeric(9,4),
    fee_amt            money,
    PRIMARY KEY (wip_no, wip_iteration_no, charge_type_cd, location_no, section_no, risk_no, coverage_no)
);

-- The fees as issued: the bind copies the work rows.
CREATE TABLE IF NOT EXISTS tpolfee (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    charge_type_cd     varchar(10) NOT NULL,
    location_no        int         NOT NULL DEFAULT 0,
    section_no         int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    coverage_no        int         NOT NULL DEFAULT 0,
    fee_desc           varchar(60),
    fee_pct            numeric(9,4),
    fee_amt            money,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iteration_no, charge_type_cd, location_no, section_no, risk_no, coverage_no)
);
