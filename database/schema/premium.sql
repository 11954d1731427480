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
    -- the screen that wrote the row: 'G' the general information
    origin_cd          char(1),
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
    -- the screen that wrote the row: 'G' the general information
    origin_cd          char(1),
    PRIMARY KEY (wip_no, wip_iteration_no, location_no, section_no, risk_no, coverage_no, charge_type_cd)
);
