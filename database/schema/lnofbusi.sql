-- The line-of-business (statistics) rows of a policy in work: one row per section and per risk
-- of the worksheet in the work table the product names for the section, keyed by the row's
-- object numbers, and each table's issued copy (by bound WIP, see tpolkey). The section screens
-- add their own columns here. Then the risk tables the worksheet save keeps in step: the
-- location of each risk, the coverage extension of each coverage and the additional insureds.

-- The line-of-business rows of property sections (TPPRPTY).
CREATE TABLE IF NOT EXISTS tpprptyw (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- property details of the section (the property screen's record)
    loc_desc           varchar(255),
    qual_grade_cd      varchar(10),
    local_risk_cd      varchar(10),
    interconn_fg       char(1),
    hazard_grade_cd    varchar(10),
    hro_rate           numeric(12,6),
    key_loc_fg         char(1),
    sic_cd             varchar(4),
    icc_cd             varchar(10),
    sic_dtl_cd         varchar(2),
    mti_fg             char(1),
    replacement_cost_fg char(1),
    no_of_stories      int,
    -- 'Y': the MAS, PML and MFL may be split between the PD and BI halves (with pd_bi_fg 'Y')
    bi_split_fg        char(1),
    -- 'Y': the section is one half of a PD/BI pair
    pd_bi_fg           char(1),
    -- business interruption of a risk: indemnity period in months (0-36), BI value (0-3)
    indemnity_period_months int,
    bi_value           numeric(5,2),
    -- the rest of the property screen's record: construction, protections, exposure percentages
    constr_cd          varchar(10),
    abonnement_fg      char(1),
    elec_verified_fg   char(1),
    hro_cd             varchar(10),
    mas_pct            numeric(12,6),
    pml_pct            numeric(12,6),
    mfl_pct            numeric(12,6),
    prop_desc          varchar(255),
    -- the free-text description of a risk (an amount, "##,##0.00", on a CBU product)
    risk_desc_txt      varchar(255),
    local_occ_cd       varchar(10),
    year_built         int,
    sprinkler_fg       char(1),
    sprinkler_pct      numeric(12,6),
    fire_brigade_cd    varchar(10),
    -- the section's exposure split between property damage (PD) and business interruption (BI)
    pd_tsi_amt         money,
    pd_stop_loss_amt   money,
    pd_mas_pct         numeric(12,6),
    pd_pml_pct         numeric(12,6),
    pd_mfl_pct         numeric(12,6),
    bi_tsi_amt         money,
    bi_stop_loss_amt   money,
    bi_mas_pct         numeric(12,6),
    bi_pml_pct         numeric(12,6),
    bi_mfl_pct         numeric(12,6),
    -- the band of the combined PD and BI PML amount ("01" to "09")
    key_loss_est_cd    varchar(2),
    -- the PD/BI single-block figures of a section (record kind 'P'): MAS and PML percentages,
    -- total sum insured and stop loss, the company's share
    pdbi_kind_cd       char(1),
    pdbi_mas_pct       numeric(12,6),
    pdbi_pml_pct       numeric(12,6),
    pdbi_tsi_amt       money,
    pdbi_stop_loss_amt money,
    -- the Thai property details of a section (with the HRO code, PML and MAS percentages and
    -- local occupancy above): SIC detail (a code of the property code lists), last survey
    prop_sic_cd        varchar(10),
    last_survey_dt     datetime,
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tpprpty (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- property details of the section (the property screen's record)
    loc_desc           varchar(255),
    qual_grade_cd      varchar(10),
    local_risk_cd      varchar(10),
    interconn_fg       char(1),
    hazard_grade_cd    varchar(10),
    hro_rate           numeric(12,6),
    key_loc_fg         char(1),
    sic_cd             varchar(4),
    icc_cd             varchar(10),
    sic_dtl_cd         varchar(2),
    mti_fg             char(1),
    replacement_cost_fg char(1),
    no_of_stories      int,
    -- 'Y': the MAS, PML and MFL may be split between the PD and BI halves (with pd_bi_fg 'Y')
    bi_split_fg        char(1),
    -- 'Y': the section is one half of a PD/BI pair
    pd_bi_fg           char(1),
    -- business interruption of a risk: indemnity period in months (0-36), BI value (0-3)
    indemnity_period_months int,
    bi_value           numeric(5,2),
    -- the rest of the property screen's record: construction, protections, exposure percentages
    constr_cd          varchar(10),
    abonnement_fg      char(1),
    elec_verified_fg   char(1),
    hro_cd             varchar(10),
    mas_pct            numeric(12,6),
    pml_pct            numeric(12,6),
    mfl_pct            numeric(12,6),
    prop_desc          varchar(255),
    -- the free-text description of a risk (an amount, "##,##0.00", on a CBU product)
    risk_desc_txt      varchar(255),
    local_occ_cd       varchar(10),
    year_built         int,
    sprinkler_fg       char(1),
    sprinkler_pct      numeric(12,6),
    fire_brigade_cd    varchar(10),
    -- the section's exposure split between property damage (PD) and business interruption (BI)
    pd_tsi_amt         money,
    pd_stop_loss_amt   money,
    pd_mas_pct         numeric(12,6),
    pd_pml_pct         numeric(12,6),
    pd_mfl_pct         numeric(12,6),
    bi_tsi_amt         money,
    bi_stop_loss_amt   money,
    bi_mas_pct         numeric(12,6),
    bi_pml_pct         numeric(12,6),
    bi_mfl_pct         numeric(12,6),
    -- the band of the combined PD and BI PML amount ("01" to "09")
    key_loss_est_cd    varchar(2),
    -- the PD/BI single-block figures of a section (record kind 'P'): MAS and PML percentages,
    -- total sum insured and stop loss, the company's share
    pdbi_kind_cd       char(1),
    pdbi_mas_pct       numeric(12,6),
    pdbi_pml_pct       numeric(12,6),
    pdbi_tsi_amt       money,
    pdbi_stop_loss_amt money,
    -- the Thai property details of a section (with the HRO code, PML and MAS percentages and
    -- local occupancy above): SIC detail (a code of the property code lists), last survey
    prop_sic_cd        varchar(10),
    last_survey_dt     datetime,
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- The line-of-business rows of casualty sections (TPCASLTY).
CREATE TABLE IF NOT EXISTS tpcasltyw (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- the liability particulars of the section or risk: record change flag, classification and
    -- rating texts and factors kept for the rating, business and operations, exposure basis and
    -- amount, the location's nature of business, and three periods (construction, maintenance,
    -- testing) from inception to expiry
    change_ind         char(1),
    class_cd           varchar(10),
    sub_class_cd       varchar(10),
    territory_cd       varchar(10),
    bus_desc           varchar(120),
    exposure_basis_cd  varchar(10),
    limit_factor       numeric(18,6),
    rating_basis_cd    varchar(10),
    coverage_form_cd   varchar(10),
    deduct_factor      numeric(18,6),
    exposure_amt       money,
    ilf_factor         numeric(18,6),
    experience_mod     numeric(18,6),
    schedule_mod       numeric(18,6),
    liab_remark_txt    varchar(60),
    nob_cd             varchar(45),
    constr_incept_dt   datetime,
    constr_exp_dt      datetime,
    maint_incept_dt    datetime,
    maint_exp_dt       datetime,
    test_incept_dt     datetime,
    test_exp_dt        datetime,
    oper_desc          varchar(120),
    -- the claims-made dates of a risk: retroactive coverage, extended reporting, prior acts,
    -- pending and prior litigation, warranty
    retro_cov_dt       datetime,
    ext_rpt_dt         datetime,
    prior_acts_dt      datetime,
    pend_lit_dt        datetime,
    warranty_dt        datetime,
    -- a money-and-guard risk: the total contract value, the guards and the hazard marker
    contract_val_amt   money,
    guard_cnt          int,
    haz_marker_cd      varchar(3),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tpcaslty (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- the liability particulars of the section or risk: record change flag, classification and
    -- rating texts and factors kept for the rating, business and operations, exposure basis and
    -- amount, the location's nature of business, and three periods (construction, maintenance,
    -- testing) from inception to expiry
    change_ind         char(1),
    class_cd           varchar(10),
    sub_class_cd       varchar(10),
    territory_cd       varchar(10),
    bus_desc           varchar(120),
    exposure_basis_cd  varchar(10),
    limit_factor       numeric(18,6),
    rating_basis_cd    varchar(10),
    coverage_form_cd   varchar(10),
    deduct_factor      numeric(18,6),
    exposure_amt       money,
    ilf_factor         numeric(18,6),
    experience_mod     numeric(18,6),
    schedule_mod       numeric(18,6),
    liab_remark_txt    varchar(60),
    nob_cd             varchar(45),
    constr_incept_dt   datetime,
    constr_exp_dt      datetime,
    maint_incept_dt    datetime,
    maint_exp_dt       datetime,
    test_incept_dt     datetime,
    test_exp_dt        datetime,
    oper_desc          varchar(120),
    -- the claims-made dates of a risk: retroactive coverage, extended reporting, prior acts,
    -- pending and prior litigation, warranty
    retro_cov_dt       datetime,
    ext_rpt_dt         datetime,
    prior_acts_dt      datetime,
    pend_lit_dt        datetime,
    warranty_dt        datetime,
    -- a money-and-guard risk: the total contract value, the guards and the hazard marker
    contract_val_amt   money,
    guard_cnt          int,
    haz_marker_cd      varchar(3),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- The line-of-business rows of personal-lines sections (TPPERSNL).
CREATE TABLE IF NOT EXISTS tppersnlw (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tppersnl (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- The line-of-business rows of accident and health sections and their categories (TPACCHLT, TACCHLT, TACCHCAT).
CREATE TABLE IF NOT EXISTS tpacchltw (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tpacchlt (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- The line-of-business rows of motor sections (TPAUTO).
CREATE TABLE IF NOT EXISTS tpautow (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- the one vehicle of a non-fleet section
    vehicle_type_cd    varchar(10),
    purchase_dt        datetime,
    model_year_no      int,
    horse_power_no     numeric(10,2),
    registration_dt    datetime,
    license_no         varchar(20),
    make_model_txt     varchar(30),
    serial_no          varchar(20),
    chassis_no         varchar(15),
    units_txt          varchar(12),
    usage_txt          varchar(45),
    trade_no           varchar(4),
    tariff_year_txt    varchar(4),
    vehicle_amt        money,
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tpauto (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- the one vehicle of a non-fleet section
    vehicle_type_cd    varchar(10),
    purchase_dt        datetime,
    model_year_no      int,
    horse_power_no     numeric(10,2),
    registration_dt    datetime,
    license_no         varchar(20),
    make_model_txt     varchar(30),
    serial_no          varchar(20),
    chassis_no         varchar(15),
    units_txt          varchar(12),
    usage_txt          varchar(45),
    trade_no           varchar(4),
    tariff_year_txt    varchar(4),
    vehicle_amt        money,
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- The line-of-business rows of marine cargo sections (TPMARCGO).
CREATE TABLE IF NOT EXISTS tpmarcgow (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- the marine details of the section: cargo (kind "C") and liability (kind "L")
    sail_dt            datetime,
    from_country_cd    varchar(3),
    to_country_cd      varchar(3),
    vessel_nm          varchar(60),
    period_cd          varchar(1),
    valuation_cd       varchar(1),
    rate_type_cd       varchar(1),
    cancel_cd          varchar(1),
    liability_cd       varchar(10),
    condition_cd       varchar(10),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tpmarcgo (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- the marine details of the section: cargo (kind "C") and liability (kind "L")
    sail_dt            datetime,
    from_country_cd    varchar(3),
    to_country_cd      varchar(3),
    vessel_nm          varchar(60),
    period_cd          varchar(1),
    valuation_cd       varchar(1),
    rate_type_cd       varchar(1),
    cancel_cd          varchar(1),
    liability_cd       varchar(10),
    condition_cd       varchar(10),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- The line-of-business rows of financial-lines liability sections (TPFINLIN, TFLLIAB).
CREATE TABLE IF NOT EXISTS tflliabw (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- the expiring cover a management liability section's underwriter analysis records
    insurer_nm         varchar(45),
    lloyds_lead_fg     char(1),
    claims_history_fg  char(1),
    expiring_limit_amt money,
    expiring_deduct_pct numeric(9,4),
    expiring_premium_amt money,
    producer_nm        varchar(45),
    commission_pct     numeric(9,4),
    remark_id          int,
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tflliab (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- the expiring cover a management liability section's underwriter analysis records
    insurer_nm         varchar(45),
    lloyds_lead_fg     char(1),
    claims_history_fg  char(1),
    expiring_limit_amt money,
    expiring_deduct_pct numeric(9,4),
    expiring_premium_amt money,
    producer_nm        varchar(45),
    commission_pct     numeric(9,4),
    remark_id          int,
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- The line-of-business rows of financial-lines crime sections (TFLCRIME).
CREATE TABLE IF NOT EXISTS tflcrimw (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- the crime screen's details: classification, rating figures, the premises values
    class_cd           varchar(10),
    rate_modifier      numeric(9,4),
    locn_charge_fg     char(1),
    employee_cnt       int,
    class_pct          numeric(9,4),
    locn_charge_amt    numeric(9,4),
    judgement_factor   numeric(9,4),
    prem_class_cd      varchar(10),
    prem_rate          numeric(9,4),
    prem_stock_value   numeric(15,4),
    prem_rate_factor   numeric(9,4),
    deductible_amt     numeric(15,4),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tflcrim (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- the crime screen's details: classification, rating figures, the premises values
    class_cd           varchar(10),
    rate_modifier      numeric(9,4),
    locn_charge_fg     char(1),
    employee_cnt       int,
    class_pct          numeric(9,4),
    locn_charge_amt    numeric(9,4),
    judgement_factor   numeric(9,4),
    prem_class_cd      varchar(10),
    prem_rate          numeric(9,4),
    prem_stock_value   numeric(15,4),
    prem_rate_factor   numeric(9,4),
    deductible_amt     numeric(15,4),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- The line-of-business rows of special-services sections (TPSSRVC).
CREATE TABLE IF NOT EXISTS tpssrvcw (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- The specialty screens' rows (section kind and country given) beside the worksheet's own
    -- (both blank): '1' special services and '4' kidnap and ransom a row per country, '2' sabotage
    -- and terrorism and '5' product tampering one row.
    section_kind          char(1)      NOT NULL DEFAULT '',
    country_cd            varchar(10)  NOT NULL DEFAULT '',
    nature_of_business_cd varchar(10),
    security_cd           varchar(10),
    claim_cd              varchar(10),
    fam_net_worth_cd      varchar(10),
    insured_prof_cd       varchar(10),
    tampering_cd          varchar(10),
    packaging_cd          varchar(10),
    extremist_cd          varchar(10),
    est_revenue_cd        varchar(10),
    geo_exposure_cd_1     varchar(10),
    geo_exposure_cd_2     varchar(10),
    geo_exposure_cd_3     varchar(10),
    geo_exposure_cd_4     varchar(10),
    geo_exposure_cd_5     varchar(10),
    empl_relation_cd_1    varchar(10),
    empl_relation_cd_2    varchar(10),
    flag_30               char(1),
    employee_cnt          int          NOT NULL DEFAULT 0,
    persons_visiting      numeric(12,2) NOT NULL DEFAULT 0,
    days_visiting         numeric(12,2) NOT NULL DEFAULT 0,
    persons_residing      numeric(12,2) NOT NULL DEFAULT 0,
    -- 'E': the line is locked; the screens show it and leave it alone
    lock_fg               char(1),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no, section_kind, country_cd)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tpssrvc (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- The specialty screens' rows (section kind and country given) beside the worksheet's own
    -- (both blank): '1' special services and '4' kidnap and ransom a row per country, '2' sabotage
    -- and terrorism and '5' product tampering one row.
    section_kind          char(1)      NOT NULL DEFAULT '',
    country_cd            varchar(10)  NOT NULL DEFAULT '',
    nature_of_business_cd varchar(10),
    security_cd           varchar(10),
    claim_cd              varchar(10),
    fam_net_worth_cd      varchar(10),
    insured_prof_cd       varchar(10),
    tampering_cd          varchar(10),
    packaging_cd          varchar(10),
    extremist_cd          varchar(10),
    est_revenue_cd        varchar(10),
    geo_exposure_cd_1     varchar(10),
    geo_exposure_cd_2     varchar(10),
    geo_exposure_cd_3     varchar(10),
    geo_exposure_cd_4     varchar(10),
    geo_exposure_cd_5     varchar(10),
    empl_relation_cd_1    varchar(10),
    empl_relation_cd_2    varchar(10),
    flag_30               char(1),
    employee_cnt          int          NOT NULL DEFAULT 0,
    persons_visiting      numeric(12,2) NOT NULL DEFAULT 0,
    days_visiting         numeric(12,2) NOT NULL DEFAULT 0,
    persons_residing      numeric(12,2) NOT NULL DEFAULT 0,
    -- 'E': the line is locked; the screens show it and leave it alone
    lock_fg               char(1),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no, section_kind, country_cd)
);

-- The line-of-business rows of boiler and machinery sections (TPBOILMC).
CREATE TABLE IF NOT EXISTS tpboilmcw (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- the PD/BI single-block figures of a section (record kind 'P'): MAS and PML percentages,
    -- total sum insured and stop loss, the company's share
    pdbi_kind_cd       char(1),
    pdbi_mas_pct       numeric(12,6),
    pdbi_pml_pct       numeric(12,6),
    pdbi_tsi_amt       money,
    pdbi_stop_loss_amt money,
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tpboilmc (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- the PD/BI single-block figures of a section (record kind 'P'): MAS and PML percentages,
    -- total sum insured and stop loss, the company's share
    pdbi_kind_cd       char(1),
    pdbi_mas_pct       numeric(12,6),
    pdbi_pml_pct       numeric(12,6),
    pdbi_tsi_amt       money,
    pdbi_stop_loss_amt money,
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- The line-of-business rows of marine commercial sections (TPMARCOMM): the cargo commodities of a
-- marine risk, a row per commodity.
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

-- The line-of-business rows of engineering detail sections (TPENTDT).
CREATE TABLE IF NOT EXISTS tpentdetw (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- the entertainment detail: 'E' event (its name and artist), 'P' prize indemnity (its games type)
    ent_kind_cd        char(1),
    games_type_cd      varchar(10),
    event_nm           varchar(50),
    band_nm            varchar(255),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tpentdet (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- the entertainment detail: 'E' event (its name and artist), 'P' prize indemnity (its games type)
    ent_kind_cd        char(1),
    games_type_cd      varchar(10),
    event_nm           varchar(50),
    band_nm            varchar(255),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- The line-of-business rows of engineering survey sections (TPEILSURV).
CREATE TABLE IF NOT EXISTS tpeilsurvw (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- the environmental survey: its fee, who pays it (A, B, C or D) and what it is
    fee_amt            money,
    fee_payer_cd       char(1),
    description_txt    varchar(255),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tpeilsurv (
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
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    ref_group_cd       varchar(10),
    -- the worksheet row's status text when the row was last written
    row_status_txt     varchar(11),
    product_eff_dt     datetime,
    -- 'Y': the section or risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    -- the environmental survey: its fee, who pays it (A, B, C or D) and what it is
    fee_amt            money,
    fee_payer_cd       char(1),
    description_txt    varchar(255),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- The location each risk of the worksheet belongs to.
CREATE TABLE IF NOT EXISTS trisklocw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    ref_group_cd       varchar(10),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS triskloc (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    ref_group_cd       varchar(10),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no)
);

-- The coverage extension of each coverage; a blank one until the coverage's own screen fills it.
CREATE TABLE IF NOT EXISTS tcovextnw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    cov_no             int         NOT NULL DEFAULT 0,
    extn_amt           money,
    userid_cd          varchar(30),
    app_mode           varchar(2),
    deleted_fg         char(1),
    -- the fire rate screen's values: a fire premium or a fire rate, not both
    fire_rate          numeric(12,4),
    fire_prem_amt      money,
    -- the marine coverage's tax percentage code
    tax_pct_cd         varchar(3),
    -- a liability coverage's tariff, commercial branch and class
    tariff_cd          varchar(2),
    com_branch_cd      varchar(1),
    class_cd           varchar(4),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tcovextn (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    cov_no             int         NOT NULL DEFAULT 0,
    extn_amt           money,
    userid_cd          varchar(30),
    app_mode           varchar(2),
    deleted_fg         char(1),
    -- the fire rate screen's values: a fire premium or a fire rate, not both
    fire_rate          numeric(12,4),
    fire_prem_amt      money,
    -- the marine coverage's tax percentage code
    tax_pct_cd         varchar(3),
    -- a liability coverage's tariff, commercial branch and class
    tariff_cd          varchar(2),
    com_branch_cd      varchar(1),
    class_cd           varchar(4),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no)
);

-- The additional insureds of a section or risk.
CREATE TABLE IF NOT EXISTS taddinsdw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    seq_no             int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    ref_group_cd       varchar(10),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    deleted_fg         char(1),
    client_no          varchar(10),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, seq_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS taddinsd (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    seq_no             int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    ref_group_cd       varchar(10),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    deleted_fg         char(1),
    client_no          varchar(10),
    PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, seq_no)
);
