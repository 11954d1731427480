-- The client-server request queue (binds, WIP preparations, reinstatements, quotes) that
-- the server processes work through (documents to print: tpolprtq, documents.sql).

CREATE TABLE IF NOT EXISTS tclntsvr (
    request_id         int         NOT NULL PRIMARY KEY,
    ref_group_cd       varchar(6),
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    -- B bind, M preparation or copy, E reinstatement preparation, Q quote
    service_cd         char(1)     NOT NULL,
    server_inst_no     varchar(2),
    -- N posted, Y done, X failed
    bind_cd            char(1)     NOT NULL DEFAULT 'N',
    trans_mode         varchar(2),
    retry_ct           int         NOT NULL DEFAULT 0,
    extra_text         varchar(60),
    request_status     varchar(2),
    userid_cd          varchar(30),
    trans_type         varchar(2),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    endorsement_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    process_cd         varchar(2),
    process_fg         varchar(1),
    pol_iss_off_cd     varchar(10),
    -- the description when posted; the server's failure text when it failed
    remarks            varchar(255),
    posted_dt          datetime,
    start_dt           datetime,
    end_dt             datetime,
    trans_eff_dt       datetime,
    -- the bind worker that holds a started bind, and when it took or last renewed its claim
    worker_id          varchar(60),
    claim_dt           datetime
);
