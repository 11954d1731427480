-- The China casualty sections of a worksheet (employer's liability, general liability, public
-- and tenant liability, excess casualty): the section row, its detail rows (the liability or
-- coverage grid) and the occupations of an employer's liability section. Work tables with their
-- issued copies, keyed by WIP, iteration, location and the section's number.

-- One row per casualty section.
CREATE TABLE IF NOT EXISTS tpcasltysectw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    -- the section's number within its location on the worksheet
    sect_no            int         NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    liab_type_cd       varchar(10),
    -- codes of "NATURE-OF-BUSINESS-CODE", "CASUALTY-COVERAGE-TYPE", "JURISDICTION",
    -- "CASUALTY-TERRITORY-CODE", "CASUALTY-PRODUCT-TYPE-CODE" and "VUKE-LIABILITY-LIMIT-CODE"
    nature_of_business_cd varchar(10),
    cov_type_cd        varchar(10),
    business_txt       varchar(250),
    jurisdiction_cd    varchar(10),
    territory_cd       varchar(10),
    prod_type_cd       varchar(10),
    liab_limit_cd      varchar(10),
    -- "0" claims made, "1" occurrence
    pol_trigger_cd     varchar(1),
    dep_prem_factor_pct numeric(9,4) NOT NULL DEFAULT 0,
    min_prem_factor_pct numeric(9,4) NOT NULL DEFAULT 0,
    -- no date: NULL
    one_retro_dt       datetime,
    tot_dep_prem_amt   money       NOT NULL DEFAULT 0,
    tot_min_prem_amt   money       NOT NULL DEFAULT 0,
    remarks_txt        varchar(500),
    gen_agg_lmt_amt    money       NOT NULL DEFAULT 0,
    comp_op_agg_lmt_amt money      NOT NULL DEFAULT 0,
    personal_adv_lmt_amt money     NOT NULL DEFAULT 0,
    each_occ_lmt_amt   money       NOT NULL DEFAULT 0,
    fire_dmg_lmt_amt   money       NOT NULL DEFAULT 0,
    medical_exp_lmt_amt money      NOT NULL DEFAULT 0,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no)
);
CREATE TABLE IF NOT EXISTS tpcasltysect (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    -- the section's number within its location on the worksheet
    sect_no            int         NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    liab_type_cd       varchar(10),
    -- codes of "NATURE-OF-BUSINESS-CODE", "CASUALTY-COVERAGE-TYPE", "JURISDICTION",
    -- "CASUALTY-TERRITORY-CODE", "CASUALTY-PRODUCT-TYPE-CODE" and "VUKE-LIABILITY-LIMIT-CODE"
    nature_of_business_cd varchar(10),
    cov_type_cd        varchar(10),
    business_txt       varchar(250),
    jurisdiction_cd    varchar(10),
    territory_cd       varchar(10),
    prod_type_cd       varchar(10),
    liab_limit_cd      varchar(10),
    -- "0" claims made, "1" occurrence
    pol_trigger_cd     varchar(1),
    dep_prem_factor_pct numeric(9,4) NOT NULL DEFAULT 0,
    min_prem_factor_pct numeric(9,4) NOT NULL DEFAULT 0,
    -- no date: NULL
    one_retro_dt       datetime,
    tot_dep_prem_amt   money       NOT NULL DEFAULT 0,
    tot_min_prem_amt   money       NOT NULL DEFAULT 0,
    remarks_txt        varchar(500),
    gen_agg_lmt_amt    money       NOT NULL DEFAULT 0,
    comp_op_agg_lmt_amt money      NOT NULL DEFAULT 0,
    personal_adv_lmt_amt money     NOT NULL DEFAULT 0,
    each_occ_lmt_amt   money       NOT NULL DEFAULT 0,
    fire_dmg_lmt_amt   money       NOT NULL DEFAULT 0,
    medical_exp_lmt_amt money      NOT NULL DEFAULT 0,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no)
);

-- The section's detail rows.
CREATE TABLE IF NOT EXISTS tpcasltydtlw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    -- the section's number within its location on the worksheet
    sect_no            int         NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    -- numbered in its section
    detail_id          int         NOT NULL,
    coverage_cd        varchar(10),
    period_cd          varchar(10),
    period_no          money       NOT NULL DEFAULT 0,
    occ_liab_amt       money       NOT NULL DEFAULT 0,
    agg_liab_amt       money       NOT NULL DEFAULT 0,
    wage_pct           numeric(9,4) NOT NULL DEFAULT 0,
    pd_lmt_amt         money       NOT NULL DEFAULT 0,
    pd_max_no          int         NOT NULL DEFAULT 0,
    prod_txt           varchar(250),
    oper_txt           varchar(250),
    prem_rt_pct        numeric(9,4) NOT NULL DEFAULT 0,
    ded_amt            money       NOT NULL DEFAULT 0,
    prem_basis_cd      varchar(10),
    value_amt          money       NOT NULL DEFAULT 0,
    prem_amt           money       NOT NULL DEFAULT 0,
    ded_type_cd        varchar(10),
    excess_amt         money       NOT NULL DEFAULT 0,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, detail_id)
);
CREATE TABLE IF NOT EXISTS tpcasltydtl (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    -- the section's number within its location on the worksheet
    sect_no            int         NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    -- numbered in its section
    detail_id          int         NOT NULL,
    coverage_cd        varchar(10),
    period_cd          varchar(10),
    period_no          money       NOT NULL DEFAULT 0,
    occ_liab_amt       money       NOT NULL DEFAULT 0,
    agg_liab_amt       money       NOT NULL DEFAULT 0,
    wage_pct           numeric(9,4) NOT NULL DEFAULT 0,
    pd_lmt_amt         money       NOT NULL DEFAULT 0,
    pd_max_no          int         NOT NULL DEFAULT 0,
    prod_txt           varchar(250),
    oper_txt           varchar(250),
    prem_rt_pct        numeric(9,4) NOT NULL DEFAULT 0,
    ded_amt            money       NOT NULL DEFAULT 0,
    prem_basis_cd      varchar(10),
    value_amt          money       NOT NULL DEFAULT 0,
    prem_amt           money       NOT NULL DEFAULT 0,
    ded_type_cd        varchar(10),
    excess_amt         money       NOT NULL DEFAULT 0,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, detail_id)
);

-- The occupations of an employer's liability section.
CREATE TABLE IF NOT EXISTS tpcasltyoccw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    -- the section's number within its location on the worksheet
    sect_no            int         NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    -- numbered in its section
    occupation_id      int         NOT NULL,
    occupation_txt     varchar(100),
    nationality_txt    varchar(50),
    emp_cnt            numeric(15,4) NOT NULL DEFAULT 0,
    payroll_amt        money       NOT NULL DEFAULT 0,
    prem_rate_pct      numeric(9,4) NOT NULL DEFAULT 0,
    prem_amt           money       NOT NULL DEFAULT 0,
    hosp_income_prem_rt numeric(9,4) NOT NULL DEFAULT 0,
    hosp_income_prem_amt money     NOT NULL DEFAULT 0,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, occupation_id)
);
CREATE TABLE IF NOT EXISTS tpcasltyocc (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    -- the section's number within its location on the worksheet
    sect_no            int         NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    -- numbered in its section
    occupation_id      int         NOT NULL,
    occupation_txt     varchar(100),
    nationality_txt    varchar(50),
    emp_cnt            numeric(15,4) NOT NULL DEFAULT 0,
    payroll_amt        money       NOT NULL DEFAULT 0,
    prem_rate_pct      numeric(9,4) NOT NULL DEFAULT 0,
    prem_amt           money       NOT NULL DEFAULT 0,
    hosp_income_prem_rt numeric(9,4) NOT NULL DEFAULT 0,
    hosp_income_prem_amt money     NOT NULL DEFAULT 0,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, occupation_id)
);

-- The product types of a product and the nature of business a new casualty or specialty section of
-- the product starts with, in their order (a type may list several natures).
CREATE TABLE IF NOT EXISTS tcasprodtype (
    ref_group_cd          varchar(6)  NOT NULL,
    product_cd            varchar(10) NOT NULL,
    -- codes of "CASUALTY-PRODUCT-TYPE-CODE" and "NATURE-OF-BUSINESS-CODE"
    prod_type_cd          varchar(10) NOT NULL,
    nature_of_business_cd varchar(10),
    sort_order_no         int         NOT NULL DEFAULT 0,
    PRIMARY KEY (ref_group_cd, product_cd, prod_type_cd, sort_order_no)
);
