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
