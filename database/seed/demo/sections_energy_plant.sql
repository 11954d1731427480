-- The demo's engineering product ENG01 also keeps an energy chemical, a utilities and an
-- electronic equipment section, each on its details screen; with a new-business WIP (W900000293)
-- of a petrochemical park (not a key location) whose sections have their sums insured on the
-- worksheet and no details yet.
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'ENG01', '04', '2000-01-01T00:00:00.000', 'TPPRPTY', 'Energy Chemical', 'FRMCHNEPCHM', 'N',
        'O', 'A', '10000', '01'),
       ('CHN001', 'ENG01', '05', '2000-01-01T00:00:00.000', 'TPPRPTY', 'Utilities', 'FRMCHNEPUTL', 'N',
        'O', 'A', '10000', '01'),
       ('CHN001', 'ENG01', '06', '2000-01-01T00:00:00.000', 'TPPRPTY', 'Electronic Equipment', 'FRMCHNEPEEI', 'N',
        'O', 'A', '10000', '01');

INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'ENG01', '04', 1, '2000-01-01T00:00:00.000', 'Process Plant', '', 'N', 1, 12000000, 'M', 'A',
        '10000', '01'),
       ('CHN001', 'ENG01', '05', 1, '2000-01-01T00:00:00.000', 'Generating Plant', '', 'N', 1, 9000000, 'M', 'A',
        '10000', '01'),
       ('CHN001', 'ENG01', '06', 1, '2000-01-01T00:00:00.000', 'Control Room Equipment', '', 'N', 1, 1500000, 'M', 'A',
        '10000', '01');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000293', '1', 'CHN001', NULL, 0, '000000', 0, 'ENG01', '8000002', 'Great Wall Logistics Ltd', '1', 10, 'P', '2027-03-01T00:00:00.000', '2028-03-01T00:00:00.000', '2027-03-01T00:00:00.000', '2028-03-01T00:00:00.000', '2027-03-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2022-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000293', '1', 0, 0, '000000', 'NS', 'ENG01');
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, loc_nm, ref_group_cd, key_loc_fg)
VALUES ('W900000293', '1', 1, 1, 'Caojing Chemical Park', 'CHN001', 'N');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, premium_amt)
VALUES ('W900000293', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, 0),
       ('W900000293', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Caojing Chemical Park', 22500000, 0),
       ('W900000293', '1', 1, 4, 0, 0, 4, 0, 0, 'S', 'Energy Chemical', NULL, 0),
       ('W900000293', '1', 1, 4, 4, 0, 4, 1, 0, 'R', 'Process Plant', 12000000, 0),
       ('W900000293', '1', 1, 5, 0, 0, 5, 0, 0, 'S', 'Utilities', NULL, 0),
       ('W900000293', '1', 1, 5, 5, 0, 5, 1, 0, 'R', 'Generating Plant', 9000000, 0),
       ('W900000293', '1', 1, 6, 0, 0, 6, 0, 0, 'S', 'Electronic Equipment', NULL, 0),
       ('W900000293', '1', 1, 6, 6, 0, 6, 1, 0, 'R', 'Control Room Equipment', 1500000, 0);
