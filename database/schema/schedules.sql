-- Schedules of a section in work. The aviation schedule: the aircraft on risk under an aviation
-- section, each with its period on and off cover, days, frame and aircraft type, registration,
-- serial number and premium.
CREATE TABLE IF NOT EXISTS tpavschdw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    section_cd         int         NOT NULL,
    seq_no             int         NOT NULL,
    date_on_dt         datetime,
    date_off_dt        datetime,
    days_ct            int,
    -- codes of the reference lists "Airframe_type" and "Aircraft_type"
    frame_cd           varchar(10),
    aircraft_cd        varchar(10),
    registration_no    varchar(10),
    serial_no          varchar(10),
    premium_amt        money,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    -- 'Y': its section is deleted from the worksheet, kept until the section is restored
    deleted_fg         char(1),
    PRIMARY KEY (wip_no, wip_iteration_no, section_cd, seq_no)
);

-- The aviation schedule as issued, by bound WIP (see tpolkey).
CREATE TABLE IF NOT EXISTS tpavschd (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    section_cd         int         NOT NULL,
    seq_no             int         NOT NULL,
    date_on_dt         datetime,
    date_off_dt        datetime,
    days_ct            int,
    frame_cd           varchar(10),
    aircraft_cd        varchar(10),
    registration_no    varchar(10),
    serial_no          varchar(10),
    premium_amt        money,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    -- 'Y': its section is deleted from the worksheet, kept until the section is restored
    deleted_fg         char(1),
    PRIMARY KEY (wip_no, wip_iteration_no, section_cd, seq_no)
);

-- The renewal WIPs whose expiring aviation schedule was cleared: the clearing runs once per WIP
-- and iteration, so the lines entered on the renewal afterwards stay.
CREATE TABLE IF NOT EXISTS tavschdclear (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    cleared_dt         datetime,
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- The schedule of a risk in work: up to ten items, each with its value and deductible, by the
-- worksheet row's object numbers. The change flag is the item's state on the schedule screen
-- (blank unchanged, 'C' changed, 'N' new, 'E' a stored item to be deleted).
CREATE TABLE IF NOT EXISTS tpolscdw (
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
    cov_cd             int         NOT NULL DEFAULT 0,
    item_no            int         NOT NULL,
    item_desc          varchar(60),
    item_value_amt     money,
    deductible_amt     money,
    change_fg          char(1),
    app_mode           varchar(2),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, item_no)
);

-- The risk schedule as issued, by bound WIP (see tpolkey).
CREATE TABLE IF NOT EXISTS tpolscd (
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
    cov_cd             int         NOT NULL DEFAULT 0,
    item_no            int         NOT NULL,
    item_desc          varchar(60),
    item_value_amt     money,
    deductible_amt     money,
    change_fg          char(1),
    app_mode           varchar(2),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, item_no)
);

-- The transit lines of an inland float risk in work: two texts of the line and its description,
-- kept in ttext (type 'C', line 1) under the line's text id, which also keys the line.
CREATE TABLE IF NOT EXISTS tptrnsitw (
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
    text_id            int         NOT NULL,
    seq_no             int         NOT NULL DEFAULT 0,
    transit_txt        varchar(45),
    transit_detail_txt varchar(45),
    ref_group_cd       varchar(10),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    -- 'Y': the risk is deleted from the worksheet, kept until it is restored
    deleted_fg         char(1),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, text_id)
);

-- The transit lines as issued, by bound WIP (see tpolkey).
CREATE TABLE IF NOT EXISTS tptrnsit (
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
    text_id            int         NOT NULL,
    seq_no             int         NOT NULL DEFAULT 0,
    transit_txt        varchar(45),
    transit_detail_txt varchar(45),
    ref_group_cd       varchar(10),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    deleted_fg         char(1),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, text_id)
);
