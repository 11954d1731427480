-- The property details of a section: the China record (exposure, rating details, the linked PD/BI
-- half, limits of indemnity and further details) and its further-detail rows (one per chosen
-- code of a code list), in work and as issued; the blocks that locations stand in; and the SIC
-- codes with their hazard grade and ICC that a location's property is classed by.
CREATE TABLE IF NOT EXISTS tpprptyw_chn (
    wip_no                    varchar(10) NOT NULL,
    wip_iter_no               varchar(2)  NOT NULL,
    loc_no                    int         NOT NULL,
    section_cd                int         NOT NULL,
    product_cd                varchar(10),
    -- "PD", "BI" or blank
    pd_bi_cd                  varchar(2),
    overall_risk_pct          numeric(12,6),
    -- 1: sprinklered
    sprinkler_fg              int         NOT NULL DEFAULT 0,
    sprinkler_pct             numeric(12,6),
    total_sum_insured         money,
    mas_pct                   numeric(12,6),
    mas_amt                   money,
    mfl_pct                   numeric(12,6),
    mfl_amt                   money,
    pml_pct                   numeric(12,6),
    pml_amt                   money,
    related_policy_no         varchar(10),
    related_location_no       int         NOT NULL DEFAULT 0,
    annual_rate_pct           numeric(12,6),
    max_922                   numeric(12,6),
    risk_desc                 varchar(255),
    plant_year                int         NOT NULL DEFAULT 0,
    fire_brigade_resp_time    varchar(20),
    maintenance_period_months numeric(12,2),
    earthquake_limit          money,
    storm_limit               money,
    -- 'Y': approved by the local authority, else referred to regional
    local_authority_ind       char(1),
    munich_hazard_eq          varchar(20),
    contract_months           numeric(12,2),
    tpl_limit                 money,
    testing_period            varchar(30),
    risk_cd                   int         NOT NULL DEFAULT 0,
    src_sys_id                varchar(10),
    userid_cd                 varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, section_cd)
);

-- As issued, by bound WIP (see tpolkey).
CREATE TABLE IF NOT EXISTS tpprpty_chn (
    wip_no                    varchar(10) NOT NULL,
    wip_iter_no               varchar(2)  NOT NULL,
    loc_no                    int         NOT NULL,
    section_cd                int         NOT NULL,
    product_cd                varchar(10),
    pd_bi_cd                  varchar(2),
    overall_risk_pct          numeric(12,6),
    sprinkler_fg              int         NOT NULL DEFAULT 0,
    sprinkler_pct             numeric(12,6),
    total_sum_insured         money,
    mas_pct                   numeric(12,6),
    mas_amt                   money,
    mfl_pct                   numeric(12,6),
    mfl_amt                   money,
    pml_pct                   numeric(12,6),
    pml_amt                   money,
    related_policy_no         varchar(10),
    related_location_no       int         NOT NULL DEFAULT 0,
    annual_rate_pct           numeric(12,6),
    max_922                   numeric(12,6),
    risk_desc                 varchar(255),
    plant_year                int         NOT NULL DEFAULT 0,
    fire_brigade_resp_time    varchar(20),
    maintenance_period_months numeric(12,2),
    earthquake_limit          money,
    storm_limit               money,
    local_authority_ind       char(1),
    munich_hazard_eq          varchar(20),
    contract_months           numeric(12,2),
    tpl_limit                 money,
    testing_period            varchar(30),
    risk_cd                   int         NOT NULL DEFAULT 0,
    src_sys_id                varchar(10),
    userid_cd                 varchar(30),
    policy_iss_off_cd         varchar(10),
    policy_no                 varchar(10),
    certificate_no            int         NOT NULL DEFAULT 0,
    renewal_cert_no           varchar(6),
    endorsement_no            int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, section_cd)
);

-- The chosen codes of a section's code lists: the list's name, the place in a list of several.
CREATE TABLE IF NOT EXISTS tpprptyw_adtnl (
    wip_no       varchar(10) NOT NULL,
    wip_iter_no  varchar(2)  NOT NULL,
    loc_no       int         NOT NULL,
    section_cd   int         NOT NULL,
    list_nm      varchar(40) NOT NULL,
    seq_no       int         NOT NULL,
    item_cd      varchar(20) NOT NULL,
    product_cd   varchar(10),
    src_sys_id   varchar(10),
    userid_cd    varchar(30),
    app_mode     varchar(2),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, section_cd, list_nm, seq_no)
);

CREATE TABLE IF NOT EXISTS tpprpty_adtnl (
    wip_no       varchar(10) NOT NULL,
    wip_iter_no  varchar(2)  NOT NULL,
    loc_no       int         NOT NULL,
    section_cd   int         NOT NULL,
    list_nm      varchar(40) NOT NULL,
    seq_no       int         NOT NULL,
    item_cd      varchar(20) NOT NULL,
    product_cd   varchar(10),
    src_sys_id   varchar(10),
    userid_cd    varchar(30),
    app_mode     varchar(2),
    policy_iss_off_cd varchar(10),
    policy_no    varchar(10),
    certificate_no int       NOT NULL DEFAULT 0,
    renewal_cert_no varchar(6),
    endorsement_no int       NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, section_cd, list_nm, seq_no)
);

-- A block of buildings: its HRO (highly-rated occupancy) and whether its buildings connect.
CREATE TABLE IF NOT EXISTS tblockno (
    ref_group_cd   varchar(10) NOT NULL,
    block_no       int         NOT NULL,
    block_desc     varchar(60),
    hro_desc       varchar(60),
    hro_cd         varchar(10),
    -- 'Y': the buildings of the block are interconnected
    interconn_fg   char(1),
    -- what a new section of a location in the block starts from
    construction_cd varchar(10),
    local_risk_cd  varchar(10),
    mas_pct        numeric(12,6),
    pml_pct        numeric(12,6),
    -- the block's address, which a location in the block starts from
    street_no      varchar(10),
    addr_line_1    varchar(45),
    addr_line_2    varchar(45),
    province_nm    varchar(45),
    province_cd    varchar(10),
    country_nm     varchar(45),
    country_cd     varchar(3),
    floor_no       varchar(10),
    room_no        varchar(10),
    city_nm        varchar(45),
    postal_cd      varchar(15),
    PRIMARY KEY (ref_group_cd, block_no)
);

-- SIC codes (a four-character SIC and a two-character detail) with their hazard grade and ICC.
CREATE TABLE IF NOT EXISTS tsiccode (
    ref_group_cd     varchar(10) NOT NULL,
    sic_cd           varchar(4)  NOT NULL,
    sic_dtl_cd       varchar(2)  NOT NULL,
    sic_desc         varchar(80) NOT NULL,
    hazard_grade_cd  varchar(2),
    icc_cd           varchar(10),
    icc_desc         varchar(80),
    PRIMARY KEY (ref_group_cd, sic_cd, sic_dtl_cd)
);
