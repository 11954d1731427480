-- Reference code lists and the address geography (countries, states, cities, districts,
-- postal codes) that the drop-down lists of the screens are filled from.

CREATE TABLE IF NOT EXISTS treftab (
    ref_group_cd  varchar(6)  NOT NULL,
    table_name    varchar(40) NOT NULL,
    code          varchar(10) NOT NULL,
    language_id   int         NOT NULL,
    description   varchar(60) NOT NULL,
    -- source system the entry belongs to; NULL for every system
    src_sys_id    varchar(2),
    PRIMARY KEY (ref_group_cd, table_name, code, language_id)
);

-- Combination lists: the entries of a list under a parent code (the classes of each tariff).
CREATE TABLE IF NOT EXISTS tcombtab (
    ref_group_cd  varchar(6)  NOT NULL,
    table_name    varchar(40) NOT NULL,
    parent_cd     varchar(10) NOT NULL,
    code          varchar(10) NOT NULL,
    description   varchar(60) NOT NULL,
    PRIMARY KEY (ref_group_cd, table_name, parent_cd, code)
);

CREATE TABLE IF NOT EXISTS tpropcode (
    ref_group_cd  varchar(6)  NOT NULL,
    -- "L" local occupancy, "S" SIC detail
    prop_kind     char(1)     NOT NULL,
    prop_cd       varchar(10) NOT NULL,
    prop_desc     varchar(60) NOT NULL,
    -- the industry class the entry belongs to; NULL for every class
    industry_class_cd varchar(10),
    -- a sub-SIC's own SIC, an occupancy's standard industry code; NULL for a SIC
    sic_cd        varchar(10),
    PRIMARY KEY (ref_group_cd, prop_kind, prop_cd)
);

CREATE TABLE IF NOT EXISTS tcountry (
    country_cd    varchar(10) NOT NULL,
    language_id   int         NOT NULL,
    country_name  varchar(45) NOT NULL,
    PRIMARY KEY (country_cd, language_id)
);

CREATE TABLE IF NOT EXISTS tstate (
    country_cd    varchar(10) NOT NULL,
    state_cd      varchar(10) NOT NULL,
    language_id   int         NOT NULL,
    state_name    varchar(45) NOT NULL,
    region_cd     varchar(1),
    PRIMARY KEY (country_cd, state_cd, language_id)
);

CREATE TABLE IF NOT EXISTS tcity (
    country_cd    varchar(10) NOT NULL,
    state_cd      varchar(10) NOT NULL,
    city_cd       varchar(10) NOT NULL,
    language_id   int         NOT NULL,
    city_name     varchar(45) NOT NULL,
    PRIMARY KEY (country_cd, city_cd, language_id)
);

CREATE TABLE IF NOT EXISTS tdistrict (
    country_cd     varchar(10) NOT NULL,
    city_cd        varchar(10) NOT NULL,
    district_cd    varchar(10) NOT NULL,
    language_id    int         NOT NULL,
    district_name  varchar(45),
    PRIMARY KEY (country_cd, city_cd, district_cd, language_id)
);

CREATE TABLE IF NOT EXISTS tzipcode (
    ref_group_cd  varchar(6)  NOT NULL,
    country_cd    varchar(10) NOT NULL,
    state_cd      varchar(10) NOT NULL,
    city_cd       varchar(10) NOT NULL,
    district_cd   varchar(10),
    postal_cd     varchar(10) NOT NULL,
    PRIMARY KEY (ref_group_cd, country_cd, city_cd, postal_cd)
);

-- CRESTA zones of a province; a province may lie in several.
CREATE TABLE IF NOT EXISTS tcresta (
    country_cd      varchar(10) NOT NULL,
    state_cd        varchar(10) NOT NULL,
    cresta_zone_cd  varchar(10) NOT NULL,
    PRIMARY KEY (country_cd, state_cd, cresta_zone_cd)
);

-- Major lines of business and whether a location of theirs must name its industry class.
CREATE TABLE IF NOT EXISTS tmajorline (
    major_line_cd     varchar(2)  NOT NULL,
    major_line_desc   varchar(60) NOT NULL,
    -- 'Y': the industry class of a location is mandatory
    icc_mandatory_fg  char(1)     NOT NULL DEFAULT 'N',
    PRIMARY KEY (major_line_cd)
);

-- Industry classes of the business classification lists.
CREATE TABLE IF NOT EXISTS tindclass (
    industry_class_cd  varchar(10) NOT NULL,
    description        varchar(60) NOT NULL,
    PRIMARY KEY (industry_class_cd)
);
