-- The CBU further details of a worksheet section: its packages of units, its section values (the
-- material damage data, the rental indemnity period, the units) and the insured persons of a
-- personal-accident section. Work tables with their issued copies.

-- One package of units, numbered in its section.
CREATE TABLE IF NOT EXISTS tpcbupkgw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL,
    -- the section's object number on the worksheet
    sect_no            int         NOT NULL,
    pkg_no             int         NOT NULL,
    -- code of the reference list "CBU-PACKAGE-TYPE-CODE"
    pkg_type_cd        varchar(10),
    unit_cnt           int         NOT NULL DEFAULT 0,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, pkg_no)
);

CREATE TABLE IF NOT EXISTS tpcbupkg (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL,
    -- the section's object number on the worksheet
    sect_no            int         NOT NULL,
    pkg_no             int         NOT NULL,
    -- code of the reference list "CBU-PACKAGE-TYPE-CODE"
    pkg_type_cd        varchar(10),
    unit_cnt           int         NOT NULL DEFAULT 0,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, pkg_no)
);

-- The section's values, one row per section.
CREATE TABLE IF NOT EXISTS tpcbusectw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL,
    -- the section's object number on the worksheet
    sect_no            int         NOT NULL,
    -- codes of "BUILDING-CONSTRUCTION-CODE" and "HAZARD-GRADE-CODE"
    construction_cd    varchar(10),
    hazard_grade_cd    varchar(10),
    wkly_indemnity_pd  int         NOT NULL DEFAULT 0,
    rental_indemnity_pd int        NOT NULL DEFAULT 0,
    -- the number of CBU units of the section, kept by the units pop-up
    cbu_unit_cnt       int,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no)
);

CREATE TABLE IF NOT EXISTS tpcbusect (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL,
    -- the section's object number on the worksheet
    sect_no            int         NOT NULL,
    -- codes of "BUILDING-CONSTRUCTION-CODE" and "HAZARD-GRADE-CODE"
    construction_cd    varchar(10),
    hazard_grade_cd    varchar(10),
    wkly_indemnity_pd  int         NOT NULL DEFAULT 0,
    rental_indemnity_pd int        NOT NULL DEFAULT 0,
    -- the number of CBU units of the section, kept by the units pop-up
    cbu_unit_cnt       int,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no)
);

-- One insured person, numbered in its section.
CREATE TABLE IF NOT EXISTS tpcbuperw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL,
    -- the section's object number on the worksheet
    sect_no            int         NOT NULL,
    breakdown_no       int         NOT NULL,
    insured_nm         varchar(30),
    insured_id         varchar(20),
    assured_age_cnt    int         NOT NULL DEFAULT 0,
    job_txt            varchar(50),
    beneficiary_nm     varchar(30),
    beneficiary_id     varchar(20),
    -- code of "RELATIONSHIP-INSURED"
    relationship_cd    varchar(10),
    notes_txt          varchar(250),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, breakdown_no)
);

CREATE TABLE IF NOT EXISTS tpcbuper (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL,
    -- the section's object number on the worksheet
    sect_no            int         NOT NULL,
    breakdown_no       int         NOT NULL,
    insured_nm         varchar(30),
    insured_id         varchar(20),
    assured_age_cnt    int         NOT NULL DEFAULT 0,
    job_txt            varchar(50),
    beneficiary_nm     varchar(30),
    beneficiary_id     varchar(20),
    -- code of "RELATIONSHIP-INSURED"
    relationship_cd    varchar(10),
    notes_txt          varchar(250),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, breakdown_no)
);

-- The CBU limits of a product's section: per package type the limit of liability, the weekly
-- limit and the premium of one unit; the longest indemnity period and the highest total limit of
-- the section (0: no bound).
CREATE TABLE IF NOT EXISTS tcbulol (
    ref_group_cd          varchar(10) NOT NULL,
    product_cd            varchar(10) NOT NULL,
    section_cd            varchar(2)  NOT NULL,
    pkg_type_cd           varchar(10) NOT NULL,
    lol_per_unit_amt      money       NOT NULL DEFAULT 0,
    wkly_lol_per_unit_amt money       NOT NULL DEFAULT 0,
    prem_per_unit_amt     money       NOT NULL DEFAULT 0,
    indemnity_limit       int         NOT NULL DEFAULT 0,
    lol_amt_limit         money       NOT NULL DEFAULT 0,
    PRIMARY KEY (ref_group_cd, product_cd, section_cd, pkg_type_cd)
);

-- The specialty products statistics of a section, one row per section: codes of
-- "NATURE-OF-BUSINESS-CODE", "VUKE-LIABILITY-LIMIT-CODE", "EXPOSURE-TYPE-CODE" and
-- "PRIMARY-EXCESS-CODE", and the number of employees.
CREATE TABLE IF NOT EXISTS tpspclsectw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL,
    -- the section's object number on the worksheet
    sect_no            int         NOT NULL,
    nature_of_business_cd varchar(10),
    liab_limit_cd      varchar(10),
    exposure_cd        varchar(10),
    primary_excess_cd  varchar(10),
    employee_cnt       int         NOT NULL DEFAULT 0,
    -- 'N' while the section is on the worksheet
    deleted_fg         char(1),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no)
);

CREATE TABLE IF NOT EXISTS tpspclsect (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL,
    -- the section's object number on the worksheet
    sect_no            int         NOT NULL,
    nature_of_business_cd varchar(10),
    liab_limit_cd      varchar(10),
    exposure_cd        varchar(10),
    primary_excess_cd  varchar(10),
    employee_cnt       int         NOT NULL DEFAULT 0,
    -- 'N' while the section is on the worksheet
    deleted_fg         char(1),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no)
);
