-- The risk locations of a policy in work (work copy), one row per location number and sub
-- number: the location's name, address, occupancy and industry codes, key-location mark, CRESTA
-- zone, survey and status; and the additional details of a location (one row per detail
-- element), in work and as issued.
CREATE TABLE IF NOT EXISTS tlocatew (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    loc_sub_no         int         NOT NULL,
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_nm             varchar(48),
    street_no          varchar(10),
    addr_line_1        varchar(45),
    addr_line_2        varchar(45),
    addr_line_3        varchar(45),
    city_nm            varchar(45),
    district_nm        varchar(45),
    -- the address's territory letter
    region_cd          varchar(3),
    province_nm        varchar(45),
    country_nm         varchar(45),
    postal_cd          varchar(15),
    country_cd         varchar(3),
    -- the caller's location flag ('N' from the plan products)
    location_fg        char(1),
    -- transaction type of the last change
    app_mode_cd        varchar(2),
    policy_iss_off_cd  varchar(10),
    ref_group_cd       varchar(10),
    userid_cd          varchar(30),
    -- the local occupancy the location was stored with
    local_occ_cd       varchar(10),
    -- 'Y': the policy's key location
    key_loc_fg         char(1),
    floor_no           varchar(10),
    room_no            varchar(10),
    -- the standard industry code (else the industry class) the location was stored with
    industry_cd        varchar(45),
    industry_class_cd  varchar(10),
    -- the home country's cascade codes; blank for an address abroad
    province_cd        varchar(10),
    city_cd            varchar(10),
    district_cd        varchar(10),
    src_sys_id         varchar(10),
    -- 'Y': an engineering report is filed
    eng_report_fg      char(1),
    cresta_zone_cd     varchar(10),
    sub_sic_cd         varchar(10),
    -- 'N' new in this transaction, 'E' removed from the policy
    loc_status_cd      varchar(2),
    survey_dt          datetime,
    surveyed_by        varchar(45),
    block_no           int,
    -- a financial-lines location: the entity as chosen from its list, and its description
    entity_tx          varchar(45),
    entity_desc        varchar(255),
    -- a location from a loss-history request: the request's remark on it
    durl_remark_txt    varchar(60),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, loc_sub_no)
);

-- The risk locations as issued, by bound WIP (see tpolkey).
CREATE TABLE IF NOT EXISTS tlocate (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    loc_sub_no         int         NOT NULL,
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_nm             varchar(48),
    street_no          varchar(10),
    addr_line_1        varchar(45),
    addr_line_2        varchar(45),
    addr_line_3        varchar(45),
    city_nm            varchar(45),
    district_nm        varchar(45),
    region_cd          varchar(3),
    province_nm        varchar(45),
    country_nm         varchar(45),
    postal_cd          varchar(15),
    country_cd         varchar(3),
    location_fg        char(1),
    app_mode_cd        varchar(2),
    policy_iss_off_cd  varchar(10),
    ref_group_cd       varchar(10),
    userid_cd          varchar(30),
    local_occ_cd       varchar(10),
    key_loc_fg         char(1),
    floor_no           varchar(10),
    room_no            varchar(10),
    industry_cd        varchar(45),
    industry_class_cd  varchar(10),
    province_cd        varchar(10),
    city_cd            varchar(10),
    district_cd        varchar(10),
    src_sys_id         varchar(10),
    eng_report_fg      char(1),
    cresta_zone_cd     varchar(10),
    sub_sic_cd         varchar(10),
    loc_status_cd      varchar(2),
    survey_dt          datetime,
    surveyed_by        varchar(45),
    block_no           int,
    -- a financial-lines location: the entity as chosen from its list, and its description
    entity_tx          varchar(45),
    entity_desc        varchar(255),
    -- a location from a loss-history request: the request's remark on it
    durl_remark_txt    varchar(60),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, loc_sub_no)
);

CREATE TABLE IF NOT EXISTS tlocladw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10) NOT NULL,
    loc_no             int         NOT NULL,
    loc_sub_no         int         NOT NULL,
    -- the detail element ('CL-CRESTA-SUB-ZONE-CODE') and its field type ('1')
    field_key          varchar(40) NOT NULL,
    field_type         varchar(10) NOT NULL,
    field_value        varchar(255),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iteration_no, policy_iss_off_cd, loc_no, loc_sub_no, field_key, field_type)
);

-- The additional details as issued, by policy key; a bind copies them from the work rows with
-- the WIP they were bound from (see tpolkey).
CREATE TABLE IF NOT EXISTS tloclad (
    policy_iss_off_cd  varchar(10) NOT NULL,
    policy_no          varchar(10) NOT NULL,
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6)  NOT NULL,
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL,
    loc_sub_no         int         NOT NULL,
    field_key          varchar(40) NOT NULL,
    field_type         varchar(10) NOT NULL,
    field_value        varchar(255),
    wip_no             varchar(10),
    wip_iteration_no   varchar(2),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, loc_no, loc_sub_no,
                 field_key, field_type)
);

-- The engineering surveys filed with a policy's locations, one row per survey, in work and as
-- issued. The location row keeps the latest survey's date and surveyor for its display.
CREATE TABLE IF NOT EXISTS tpsurveyw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    survey_seq_no      int         NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    survey_dt          datetime,
    surveyed_by        varchar(45),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    -- the engineering survey's request (survey 1 of the location)
    survey_type_cd     varchar(10),
    due_dt             datetime,
    lob_survey_type_cd varchar(10),
    risk_contact_nm    varchar(45),
    contact_phone_no   varchar(15),
    bi_period_no       int,
    bi_type_cd         varchar(10),
    special_instruct_txt varchar(255),
    ref_group_cd       varchar(10),
    app_mode           varchar(2),
    PRIMARY KEY (wip_no, wip_iteration_no, loc_no, survey_seq_no)
);

CREATE TABLE IF NOT EXISTS tpsurvey (
    policy_iss_off_cd  varchar(10) NOT NULL,
    policy_no          varchar(10) NOT NULL,
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6)  NOT NULL,
    endorsement_no     int         NOT NULL DEFAULT 0,
    loc_no             int         NOT NULL,
    survey_seq_no      int         NOT NULL,
    survey_dt          datetime,
    surveyed_by        varchar(45),
    wip_no             varchar(10),
    wip_iteration_no   varchar(2),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    -- the engineering survey's request (survey 1 of the location)
    survey_type_cd     varchar(10),
    due_dt             datetime,
    lob_survey_type_cd varchar(10),
    risk_contact_nm    varchar(45),
    contact_phone_no   varchar(15),
    bi_period_no       int,
    bi_type_cd         varchar(10),
    special_instruct_txt varchar(255),
    ref_group_cd       varchar(10),
    app_mode           varchar(2),
    PRIMARY KEY (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, loc_no, survey_seq_no)
);

-- Locations the location screen removed from a work copy with their record, details and surveys.
-- Their worksheet rows stay marked deleted for the policy change; without the record they cannot
-- be restored, and their numbers are not given again. A note of the work copy alone: the issue
-- copies nothing of it.
CREATE TABLE IF NOT EXISTS twiplocdel (
    wip_no       varchar(10) NOT NULL,
    wip_iter_no  varchar(2)  NOT NULL,
    loc_no       int         NOT NULL,
    PRIMARY KEY (wip_no, wip_iter_no, loc_no)
);
