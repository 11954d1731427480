-- An excess liability WIP in work (W900000168, new business, quarterly audit): one location with
-- its public liability section and the section's two risks, for the layer tower of an excess
-- policy and the section's premium breakdown; nothing of either stored yet.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd, audit_freq_cd)
VALUES ('001', 'W900000168', '1', 'CHN001', NULL, 0, '000000', 0, 'LIA01', '8000002', 'Great Wall Logistics Ltd', '1', 10, 'P', '2027-01-31T00:00:00.000', '2028-01-31T00:00:00.000', '2027-01-31T00:00:00.000', '2028-01-31T00:00:00.000', '2027-01-31T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'E', 'Y', NULL, '4');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000168', '1', 0, 0, '000000', 'NS', 'LIA01');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt)
VALUES ('W900000168', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, 9000),
       ('W900000168', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Beijing Warehouse', 5000000, 5000000, 9000),
       ('W900000168', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Public Liability', 5000000, 5000000, 9000),
       ('W900000168', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Premises', 5000000, 5000000, 6000),
       ('W900000168', '1', 1, 1, 2, 0, 1, 2, 0, 'R', 'Tenants', 2000000, 2000000, 3000);
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, key_loc_fg)
VALUES ('W900000168', '1', 1, 1, 'Y');
