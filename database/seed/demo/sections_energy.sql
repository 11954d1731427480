-- The demo's engineering product ENG01 (Contractors All Risks) as its worksheet shows it: a
-- contractor's all risks, an erection all risks and a machinery breakdown section, each kept on
-- its energy details screen; with a new-business WIP (W900000286) of a metro depot, a key
-- location, whose sections have their sums insured on the worksheet and no details yet.
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'ENG01', '01', '2000-01-01T00:00:00.000', 'TPPRPTY', 'Contractors All Risks', 'FRMCHNEPCAR', 'N',
        'M', 'A', '10000', '01'),
       ('CHN001', 'ENG01', '02', '2000-01-01T00:00:00.000', 'TPPRPTY', 'Erection All Risks', 'FRMCHNEPEAR', 'N',
        'O', 'A', '10000', '01'),
       ('CHN001', 'ENG01', '03', '2000-01-01T00:00:00.000', 'TPPRPTY', 'Machinery Breakdown', 'FRMCHNEPMB', 'N',
        'O', 'A', '10000', '01');

INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'ENG01', '01', 1, '2000-01-01T00:00:00.000', 'Contract Works', '', 'N', 1, 8000000, 'M', 'A',
        '10000', '01'),
       ('CHN001', 'ENG01', '02', 1, '2000-01-01T00:00:00.000', 'Erection Works', '', 'N', 1, 5000000, 'M', 'A',
        '10000', '01'),
       ('CHN001', 'ENG01', '03', 1, '2000-01-01T00:00:00.000', 'Plant and Machinery', '', 'N', 1, 2500000, 'M', 'A',
        '10000', '01');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000286', '1', 'CHN001', NULL, 0, '000000', 0, 'ENG01', '8000002', 'Great Wall Logistics Ltd', '1', 10, 'P', '2027-03-01T00:00:00.000', '2028-03-01T00:00:00.000', '2027-03-01T00:00:00.000', '2028-03-01T00:00:00.000', '2027-03-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2022-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000286', '1', 0, 0, '000000', 'NS', 'ENG01');
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, loc_nm, ref_group_cd, key_loc_fg)
VALUES ('W900000286', '1', 1, 1, 'Pudong Metro Depot', 'CHN001', 'Y');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, premium_amt)
VALUES ('W900000286', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, 0),
       ('W900000286', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Pudong Metro Depot', 15500000, 0),
       ('W900000286', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Contractors All Risks', NULL, 0),
       ('W900000286', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Contract Works', 8000000, 0),
       ('W900000286', '1', 1, 2, 0, 0, 2, 0, 0, 'S', 'Erection All Risks', NULL, 0),
       ('W900000286', '1', 1, 2, 2, 0, 2, 1, 0, 'R', 'Erection Works', 5000000, 0),
       ('W900000286', '1', 1, 3, 0, 0, 3, 0, 0, 'S', 'Machinery Breakdown', NULL, 0),
       ('W900000286', '1', 1, 3, 3, 0, 3, 1, 0, 'R', 'Plant and Machinery', 2500000, 0);
