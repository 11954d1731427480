-- Products: the product header, the statistics table of each section, the screen that follows
-- the general information, and the default production source by producer type.

CREATE TABLE IF NOT EXISTS tproduct (
    ref_group_cd          varchar(10) NOT NULL,
    product_cd            varchar(10) NOT NULL,
    -- major line, e.g. '08' engineering
    major_line_cd         varchar(2),
    line_of_business_cd   varchar(20),
    PRIMARY KEY (ref_group_cd, product_cd)
);

CREATE TABLE IF NOT EXISTS tprodsect (
    ref_group_cd       varchar(10) NOT NULL,
    product_cd         varchar(10) NOT NULL,
    section_cd         varchar(2)  NOT NULL,
    effective_dt       datetime    NOT NULL,
    stats_table_nm     varchar(30),
    PRIMARY KEY (ref_group_cd, product_cd, section_cd, effective_dt)
);

CREATE TABLE IF NOT EXISTS tprodform (
    ref_group_cd       varchar(10) NOT NULL,
    product_cd         varchar(10) NOT NULL,
    -- 'L': the screen after the general information
    level_cd           char(1)     NOT NULL,
    effective_dt       datetime    NOT NULL,
    form_param         varchar(20),
    form_name          varchar(40),
    PRIMARY KEY (ref_group_cd, product_cd, level_cd, effective_dt)
);

CREATE TABLE IF NOT EXISTS tprodsrc (
    producer_type_cd   varchar(2)  NOT NULL,
    prodn_src_cd       varchar(2)  NOT NULL,
    language_id        int         NOT NULL,
    description        varchar(60),
    effective_dt       datetime    NOT NULL,
    PRIMARY KEY (producer_type_cd, prodn_src_cd, language_id)
);
