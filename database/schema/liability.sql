-- The claims-made dates of a policy as a whole (a risk's own are in its casualty row, tpcasltyw):
-- one row a WIP, written by the policy details' claims-made screen.
CREATE TABLE IF NOT EXISTS tclmadefinw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    retro_cov_dt       datetime,
    ext_rpt_dt         datetime,
    prior_acts_dt      datetime,
    pend_lit_dt        datetime,
    warranty_dt        datetime,
    pollution_dt       datetime,
    PRIMARY KEY (wip_no, wip_iter_no)
);

-- As issued.
CREATE TABLE IF NOT EXISTS tclmadefin (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    app_mode           varchar(2),
    retro_cov_dt       datetime,
    ext_rpt_dt         datetime,
    prior_acts_dt      datetime,
    pend_lit_dt        datetime,
    warranty_dt        datetime,
    pollution_dt       datetime,
    PRIMARY KEY (wip_no, wip_iter_no)
);
