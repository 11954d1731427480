-- Clients: the client master and the additional information fields of a client.

CREATE TABLE IF NOT EXISTS tclient (
    ref_group_cd       varchar(10) NOT NULL,
    client_no          varchar(10) NOT NULL,
    last_name          varchar(90),
    -- national tax id (RUT), stored right-aligned in ten characters
    rut_no             varchar(15),
    PRIMARY KEY (ref_group_cd, client_no)
);

-- Serves the client name search, a prefix of last_name within a reference group, on every store:
-- the search is the range last_name >= prefix AND last_name < the prefix raised by one
-- (engine/prefix_range.h), rows in name order. A LIKE pattern cannot use it on SQLite.
CREATE INDEX IF NOT EXISTS tclient_name ON tclient (ref_group_cd, last_name, client_no);

CREATE TABLE IF NOT EXISTS tclntinf (
    policy_iss_off_cd  varchar(10) NOT NULL,
    client_no          varchar(10) NOT NULL,
    field_key          varchar(40) NOT NULL,
    field_value        varchar(255),
    userid_cd          varchar(30),
    PRIMARY KEY (policy_iss_off_cd, client_no, field_key)
);
