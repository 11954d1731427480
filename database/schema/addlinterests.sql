-- The additional interests of a policy's locations (mortgagees, loss payees, lien holders,
-- beneficiaries, additional insureds), one row per location, type and sequence number: the
-- party's name and address, telephone, fax, account or reference number, beneficiary mark and
-- interest of mortgage; in work and as issued (by bound WIP, see tpolkey).
CREATE TABLE IF NOT EXISTS taddintw (
    wip_no                  varchar(10) NOT NULL,
    wip_iter_no             varchar(2)  NOT NULL,
    loc_no                  int         NOT NULL,
    -- a code of the reference list ADDL-INTEREST-CODE
    addl_int_type_cd        varchar(2)  NOT NULL,
    -- numbered per location: a new interest takes the location's highest plus 1
    addl_int_seq_no         int         NOT NULL,
    policy_iss_off_cd       varchar(10),
    policy_no               varchar(10),
    certificate_no          int         NOT NULL DEFAULT 0,
    renewal_cert_no         varchar(6),
    endorsement_no          int         NOT NULL DEFAULT 0,
    addl_int_nm             varchar(90),
    addr_line_1             varchar(45),
    addr_line_2             varchar(45),
    addr_line_3             varchar(45),
    city_nm                 varchar(90),
    district_nm             varchar(90),
    province_nm             varchar(60),
    postal_cd               varchar(15),
    -- '999': no address
    country_cd              varchar(3),
    -- the home country's cascade codes; blank for an address abroad
    province_cd             varchar(10),
    city_cd                 varchar(10),
    district_cd             varchar(10),
    phone_no                varchar(25),
    fax_no                  varchar(25),
    acct_ref_no             varchar(35),
    -- 'Y': the party is a beneficiary
    beneficiary_fg          char(1),
    interest_mortgage_txt   varchar(255),
    -- 'N' new in this transaction, 'E' removed from the policy
    addl_int_status_cd      varchar(2),
    -- 'C' changed in an endorsement
    change_ind              char(1),
    -- transaction type of the last change
    app_mode_cd             varchar(2),
    ref_group_cd            varchar(10),
    src_sys_id              varchar(10),
    userid_cd               varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, addl_int_type_cd, addl_int_seq_no)
);

CREATE TABLE IF NOT EXISTS taddint (
    wip_no                  varchar(10) NOT NULL,
    wip_iter_no             varchar(2)  NOT NULL,
    loc_no                  int         NOT NULL,
    addl_int_type_cd        varchar(2)  NOT NULL,
    addl_int_seq_no         int         NOT NULL,
    policy_iss_off_cd       varchar(10),
    policy_no               varchar(10),
    certificate_no          int         NOT NULL DEFAULT 0,
    renewal_cert_no         varchar(6),
    endorsement_no          int         NOT NULL DEFAULT 0,
    addl_int_nm             varchar(90),
    addr_line_1             varchar(45),
    addr_line_2             varchar(45),
    addr_line_3             varchar(45),
    city_nm                 varchar(90),
    district_nm             varchar(90),
    province_nm             varchar(60),
    postal_cd               varchar(15),
    country_cd              varchar(3),
    province_cd             varchar(10),
    city_cd                 varchar(10),
    district_cd             varchar(10),
    phone_no                varchar(25),
    fax_no                  varchar(25),
    acct_ref_no             varchar(35),
    beneficiary_fg          char(1),
    interest_mortgage_txt   varchar(255),
    addl_int_status_cd      varchar(2),
    change_ind              char(1),
    app_mode_cd             varchar(2),
    ref_group_cd            varchar(10),
    src_sys_id              varchar(10),
    userid_cd               varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, addl_int_type_cd, addl_int_seq_no)
);
